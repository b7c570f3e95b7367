#pragma once

#include "dsgmodel/features/placed/hole.h"
#include "features/base/feature_collection.h"
#include "idl/features/placed/slots.h"

struct KxSlotPlacementData;

// The slots of a part, which are the features of the hole template that have a length, and the way
// to make new ones: a placement, a definition over it, and Add.
class CKxSlotFeatures final : public KxFeatureCollection<SlotFeatures, SlotFeature, RDxHole> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kSlotFeaturesObject; }

  HRESULT CreateHoleClearanceInfo(BSTR standard, BSTR fastenerType, BSTR size, VARIANT fit,
                                  HoleClearanceInfo** info) override;
  HRESULT Add(SlotDefinition* definition, SlotFeature** feature) override;
  HRESULT CreateSlotDefinition(SlotPlacementDefinition* placement, SlotEndFilletTypeEnum filletType,
                               VARIANT width, VARIANT length, VARIANT holeType, VARIANT options,
                               SlotDefinition** definition) override;
  HRESULT CreateSketchSlotPlacementDefinition(ObjectCollection* points, VARIANT alignmentType,
                                              VARIANT alignmentObject, VARIANT angle, VARIANT flag,
                                              SketchSlotPlacementDefinition** placement) override;
  HRESULT CreateHoleSlotPlacementDefinition(IDispatch* hole, VARIANT alignmentType,
                                            VARIANT alignmentObject, VARIANT angle, VARIANT flag,
                                            HoleSlotPlacementDefinition** placement) override;

 private:
  HRESULT ListItems(RDxNodes& features) override;
  // What the two placement makers share: alignment, angle and flag.
  HRESULT ReadPlacement(const VARIANT& alignmentType, const VARIANT& alignmentObject,
                        const VARIANT& angle, const VARIANT& flag, KxSlotPlacementData& data);
};

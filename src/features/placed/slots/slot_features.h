#pragma once

#include "asmmodel/features/body_modifying.h"
#include "dsgmodel/features/placed/hole.h"
#include "features/base/twin_collection.h"
#include "idl/features/placed/slots.h"

struct KxSlotPlacementData;

// Slots as the features of a part and those of an assembly know them; an assembly lists its holes
// under the same number.
struct KxSlotKind {
  static constexpr UTxGUID g_guid = RDxHole::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind = RDxAssemblyFeatureKind::kHole;
};

// The slots of a part or of an assembly, which are the features of the hole template that have a
// length, and the way to make new ones: a placement, a definition over it, and Add.
class CKxSlotFeatures final
    : public KxTwinFeatureCollection<SlotFeatures, SlotFeature, KxSlotKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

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

#pragma once

#include "core/automation.h"
#include "idl/features/placed/slots.h"

class CKxPartFeatures;
struct KxSlotPlacementData;

// The slots of a part, and the way to make new ones: a placement, a definition over it, and Add.
class CKxSlotFeatures final : public KxAutomation<KxObject, SlotFeatures> {
 public:
  explicit CKxSlotFeatures(CKxPartFeatures& hub);

  LONG TypeCode() const override { return kSlotFeaturesObject; }

  HRESULT get_Item(VARIANT index, SlotFeature** feature) override;
  HRESULT get_Count(LONG* count) override;
  HRESULT get__NewEnum(IUnknown** enumerator) override;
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
  // What the two placement makers share: alignment, angle and flag.
  HRESULT ReadPlacement(const VARIANT& alignmentType, const VARIANT& alignmentObject,
                        const VARIANT& angle, const VARIANT& flag, KxSlotPlacementData& data);
};

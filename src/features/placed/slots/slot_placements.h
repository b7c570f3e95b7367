#pragma once

#include <optional>
#include <vector>

#include "core/automation.h"
#include "dsgmodel/sketch/views.h"
#include "featsvc/feature_value.h"
#include "features/base/feature_owner.h"
#include "idl/features/placed/slots.h"
#include "platform/atl/com_ptr.h"

// Where slots go, as a client gives it before the slots exist.
struct KxSlotPlacementData {
  // The sketch points, for a placement at sketch points.
  std::vector<RDxIGeometry2> points;
  // The hole where the slot goes, for a placement at a hole.
  CComPtr<IDispatch> hole;
  SlotAlignmentTypeEnum alignment = kSlotAlignment1;
  CComPtr<IDispatch> alignmentObject;
  KxFeatureValue angle;
  bool flag = false;
};

struct Parameter;

// A state of an existing slot; E_FAIL once the slot is gone or the state is absent.
template <class Value>
HRESULT KxReadSlotState(const KxFeatureOwner& owner, RDxStateSlot<Value> slot, Value& value) {
  RDxFeature* feature = nullptr;
  KX_TRY(owner.GetFeatureToRead(feature));
  const std::optional<Value> stored = feature->GetValue(slot);
  KX_REQUIRE(stored.has_value(), E_FAIL);
  value = *stored;
  return S_OK;
}

// The parameter at a state of an existing slot.
HRESULT KxGetSlotParameter(const KxFeatureOwner& owner, RDxStateSlot<RDxReal> slot,
                           Parameter** result);

// What every placement of slots is: an alignment, an angle and a flag. `Interface` is its kind's.
// A detached one holds its values itself until a slot takes it; a live one reads and edits the
// placement of an existing slot.
template <class Interface>
class CKxSlotPlacementDefinitionOf : public KxAutomation<KxObject, Interface> {
 public:
  CKxSlotPlacementDefinitionOf(KxObject& owner, KxSlotPlacementData data)
      : KxAutomation<KxObject, Interface>(owner), data_(std::move(data)) {}
  // Live: `owner` lives as long as the slot's object.
  CKxSlotPlacementDefinitionOf(KxObject& owner, const KxFeatureOwner& slot)
      : KxAutomation<KxObject, Interface>(owner), slot_(slot) {}

  const KxSlotPlacementData& Data() const { return data_; }
  bool IsLive() const { return slot_.has_value(); }
  // Live, of a slot that is still there.
  bool HasSlot() const { return slot_ && slot_->FeatureToRead(); }

  HRESULT get_PlacementFlag(VARIANT_BOOL* flag) override;
  HRESULT put_PlacementFlag(VARIANT_BOOL flag) override;
  HRESULT get_Angle(VARIANT* angle) override;
  HRESULT put_Angle(VARIANT angle) override;
  HRESULT get_AlignmentType(SlotAlignmentTypeEnum* type) override;
  HRESULT get_AlignmentObject(IDispatch** object) override;
  HRESULT put_AlignmentObject(IDispatch* object) override;
  HRESULT SetAlignment(SlotAlignmentTypeEnum type, VARIANT object) override;

 protected:
  // The first line of a live member: E_FAIL once the slot is gone.
  HRESULT GetSlot(RDxFeature*& feature) const;
  HRESULT BeginEdit(RDxFeature*& feature, IKxFeatureService*& service) const;

  KxSlotPlacementData data_;
  std::optional<KxFeatureOwner> slot_;
};

// Slots at the sketch points of a list.
class CKxSketchSlotPlacementDefinition final
    : public CKxSlotPlacementDefinitionOf<SketchSlotPlacementDefinition> {
 public:
  using CKxSlotPlacementDefinitionOf::CKxSlotPlacementDefinitionOf;

  LONG TypeCode() const override { return kSketchSlotPlacementDefinitionObject; }

  HRESULT get_Points(ObjectCollection** points) override;
  HRESULT put_Points(IUnknown* points) override;
};

// A slot where a hole of the part is.
class CKxHoleSlotPlacementDefinition final
    : public CKxSlotPlacementDefinitionOf<HoleSlotPlacementDefinition> {
 public:
  using CKxSlotPlacementDefinitionOf::CKxSlotPlacementDefinitionOf;

  LONG TypeCode() const override { return kHoleSlotPlacementDefinitionObject; }

  HRESULT get_HoleFeature(HoleFeature** hole) override;
  HRESULT put_HoleFeature(IDispatch* hole) override;
};

// The internal sketch points of a client's collection, in its order. E_FAIL for an item that is
// no sketch point of a model, or a collection that cannot be walked.
HRESULT KxReadSlotSketchPoints(IUnknown* points, std::vector<RDxIGeometry2>& read);

// A measure as a VARIANT: the expression when there is one, else the number.
HRESULT KxGetSlotMeasure(const KxFeatureValue& measure, VARIANT* result);

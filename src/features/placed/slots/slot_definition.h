#pragma once

#include <string_view>
#include <vector>

#include "core/automation.h"
#include "core/child.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/occurrence_path.h"
#include "featsvc/feature_value.h"
#include "features/base/feature_participants.h"
#include "features/extents/extent.h"
#include "features/placed/clearance/hole_clearance_info.h"
#include "features/placed/slots/slot_placements.h"
#include "idl/features/placed/slots.h"
#include "paramcore/units/unit_system.h"
#include "platform/atl/com_ptr.h"

// All that describes a slot, held in memory: made by the slot collection or by the copy of a
// slot's definition, filled by the client, and handed to the host to make or redefine a slot,
// which reads it back through its interface.
class CKxTransientSlotDefinition final : public KxAutomation<KxObject, SlotDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kSlotDefinitionObject; }
  // The occurrences that an assembly's slot made from it is to change; none for those it meets.
  const std::vector<RDxOccurrencePath>& AffectedOccurrences() const { return occurrences_; }

  KX_MEMBERS(SlotDefinition);

 private:
  // A refused value leaves the measure as it was.
  HRESULT ReadMeasure(const VARIANT& value, RDxUnitKind kind, KxFeatureValue& measure);
  // A distance of no text below zero is refused, naming the argument that gave it.
  HRESULT SetDistance(const VARIANT& distance, std::wstring_view argument);
  // Two values of a treatment, the treatment recorded first.
  HRESULT SetTreatment(SlotHoleTypeEnum treatment, const VARIANT& width, KxFeatureValue& widthField,
                       const VARIANT& second, RDxUnitKind secondKind, KxFeatureValue& secondField);
  // The drill point that the two extent setters take.
  HRESULT SetDrillPoint(const VARIANT& type, const VARIANT& angle);
  // What a slot placed at a hole takes over from the hole.
  HRESULT TakeHoleValues(HoleFeature& hole);

  CComPtr<SlotPlacementDefinition> placement_;
  KxFeatureValue length_;
  KxFeatureValue width_;
  KxFeatureValue drillPointAngle_{0, L"118 deg"};
  PartFeatureExtentEnum extentType_ = kThroughAllExtent;
  KxFeatureValue distance_;
  KxFeatureValue counterboreWidth_;
  KxFeatureValue counterboreDepth_;
  KxFeatureValue countersinkWidth_;
  KxFeatureValue countersinkAngle_;
  KxFeatureValue spotfaceWidth_;
  KxFeatureValue spotfaceDepth_;
  CComPtr<IDispatch> termination_;
  bool toExtentFlag_ = false;
  CComPtr<HoleClearanceInfo> clearanceInfo_;
  SlotAnnotationTypeEnum annotation_ = kSlotAnnotation1;
  bool isClearance_ = false;
  bool terminationFlag_ = false;
  PartFeatureExtentDirectionEnum direction_ = kDefaultExtentDirection;
  SlotEndFilletTypeEnum filletType_ = kSlotEndFillet1;
  SlotHoleTypeEnum treatment_ = kPlainSlot;
  SlotDrillPointTypeEnum drillPointType_ = kFlatSlotDrillPoint;
  bool creationFlag_ = false;
  std::vector<RSeRef<RDxBody>> bodies_;
  std::vector<RDxOccurrencePath> occurrences_;
};

// The definition of an existing slot. It reads the slot at every call; what describes its shape
// changes through the Set members, through the slot's Definition, or on a Copy.
class CKxSlotDefinition final : public KxAutomation<KxObject, SlotDefinition> {
 public:
  // The owner is the slot, of a part or of an assembly.
  explicit CKxSlotDefinition(const KxFeatureOwner& owner);

  LONG TypeCode() const override { return kSlotDefinitionObject; }

  KX_MEMBERS(SlotDefinition);

 private:
  // The parameter at the state as a VARIANT, or VT_EMPTY where `shown` is false.
  HRESULT GetMeasure(RDxStateSlot<RDxReal> slot, VARIANT* result, bool shown = true);
  // The measure's value while the treatment is `treatment`, else VT_EMPTY.
  HRESULT GetTreatmentMeasure(SlotHoleTypeEnum treatment, RDxStateSlot<RDxReal> slot,
                              VARIANT* result);
  HRESULT SetShape(RDxHoleTypeEnum kind, const VARIANT& width, const VARIANT& second);
  HRESULT CopyTo(CKxTransientSlotDefinition& copy);
  HRESULT CopyClearanceTo(CKxTransientSlotDefinition& copy);

  KxFeatureOwner owner_;
  KxChild<CKxSketchSlotPlacementDefinition> placement_;
  KxExtentSlot extent_;
  KxChild<CKxHoleClearanceInfo> clearance_;
};

// A slot's drill point code that may be left out, for a flat one: E_INVALIDARG, naming
// drillPointType, for a code of no SlotDrillPointTypeEnum; for a value that is no code at all, the
// conversion's failure where `conversionFailurePassed`, else E_INVALIDARG.
HRESULT KxReadSlotDrillPointType(const VARIANT& value, bool conversionFailurePassed, LONG& code);

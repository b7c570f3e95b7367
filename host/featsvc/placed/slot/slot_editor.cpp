#include "slot_editor.h"

#include "featsvc/placed/hole/hole_editor.h"

#include "dsgmodel/features/placed/clearance.h"
#include "featsvc/placed/thread/thread_editor.h"
#include "idl/features/placed/clearance.h"

#include <functional>
#include <optional>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/object_support.h"
#include "apikit/property_of_argument.h"
#include "dsgmodel/features/placed/hole.h"
#include "idl/collections.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "idl/features/placed/slots.h"
#include "idl/parameters/parameter.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr wchar_t kSlotName[] = L"Slot";
constexpr wchar_t kEditSlotName[] = L"Edit Slot";

using Hole = RDxHole;

// The values of a slot beside those that it shares with a hole.
struct SlotValues {
  KxHoleInputs hole;
  KxFeatureValue length;
  int alignment = 0;
  FBxPathedObject alignmentObject;
  KxFeatureValue angle;
  bool placementFlag = false;
  int annotation = 0;
  int endFillet = 0;
  bool terminationFlag = false;
  // Whether the slot is a clearance, and for which fastener and fit; a clearance without a
  // fastener keeps the one that it has.
  bool clearance = false;
  const UCxFastenerInfo* fastener = nullptr;
  int fit = 0;
};

std::optional<int> AnnotationOf(LONG code) {
  if (code < kSlotAnnotation1 || code > kSlotAnnotation4) {
    return std::nullopt;
  }
  return static_cast<int>(code - kSlotAnnotation1);
}

std::optional<int> EndFilletOf(LONG code) {
  switch (code) {
    case kSlotEndFillet1:
      return 0;
    case kSlotEndFillet2:
      return 3;
    default:
      return std::nullopt;
  }
}

std::optional<RDxHoleTypeEnum> TreatmentOf(LONG code) {
  switch (code) {
    case kPlainSlot:
      return RDxHoleTypeEnum::kPlain;
    case kCountersinkSlot:
      return RDxHoleTypeEnum::kCountersink;
    case kCounterboreSlot:
      return RDxHoleTypeEnum::kCounterbore;
    case kSpotfaceSlot:
      return RDxHoleTypeEnum::kSpotface;
    default:
      return std::nullopt;
  }
}

// A measure as the definition gives it: an expression, a number, or a parameter by its name.
HRESULT ReadMeasure(const CComVariant& value, KxFeatureValue& measure) {
  switch (value.vt) {
    case VT_BSTR:
      measure = {0, std::wstring(BstrView(value.bstrVal))};
      return S_OK;
    case VT_R8:
      measure = {value.dblVal, {}};
      return S_OK;
    case VT_DISPATCH: {
      const CComQIPtr<Parameter> parameter(value.pdispVal);
      KX_REQUIRE(parameter, E_INVALIDARG);
      CComBSTR name;
      KX_TRY(parameter->get_Name(&name));
      measure = {0, std::wstring(name.View())};
      return S_OK;
    }
    default:
      return E_INVALIDARG;
  }
}

template <class Getter>
HRESULT ReadMeasure(SlotDefinition& definition, Getter getter, KxFeatureValue& measure) {
  CComVariant value;
  KX_TRY((definition.*getter)(&value));
  return ReadMeasure(value, measure);
}

HRESULT ReadSketchPoints(ObjectCollection& points, std::vector<RDxIPoint2>& read) {
  LONG count = 0;
  KX_TRY(points.get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(points.get_Item(index, &item));
    const CComQIPtr<_IKxObjectSupport> support(item);
    KX_REQUIRE(support, E_INVALIDARG);
    KxObjectHandle handle;
    KX_TRY(support->GetObject(&handle));
    const auto* geometry = handle.Detail<RDxIGeometry2>();
    KX_REQUIRE(geometry, E_INVALIDARG);
    read.emplace_back(*geometry);
  }
  return S_OK;
}

// A slot at a hole stands where the hole does: at its sketch points, or by its placement, whose
// distances follow the hole's.
HRESULT ReadHolePlacement(HoleSlotPlacementDefinition& placement, KxHolePlacementRecord& read) {
  CComPtr<HoleFeature> hole;
  KX_TRY(placement.get_HoleFeature(&hole));
  const CComQIPtr<_IKxObjectSupport> support(hole);
  KX_REQUIRE(support, E_INVALIDARG);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const auto* feature = handle.As<RDxFeature>();
  KX_REQUIRE(feature && RDxHoleUtil::IsHoleFeature(*feature), E_INVALIDARG);
  if (const RDxPoint2dSet* points = feature->GetState(Hole::kSketchPoints)) {
    for (const RDxSketchOccGeom& point : points->GetPoints()) {
      read.points.emplace_back(point);
    }
    return S_OK;
  }
  const RDxHolePlacementState* state = feature->GetState(Hole::kPlacement);
  KX_REQUIRE(state && state->GetPlacementConstraint(), E_INVALIDARG);
  const RDxHolePlacement& constraint = *state->GetPlacementConstraint();
  read.kind = static_cast<LONG>(constraint.GetKind());
  read.inputs = state->GetInputs();
  read.point = constraint.GetPlacementPoint();
  if (constraint.GetKind() == RDxHolePlacementKind::kLinear) {
    const RDxReal* first = feature->GetState(Hole::kFirstPlacementDistance);
    const RDxReal* second = feature->GetState(Hole::kSecondPlacementDistance);
    KX_REQUIRE(first && second, E_INVALIDARG);
    read.firstDistance = {0, first->GetName()};
    read.secondDistance = {0, second->GetName()};
  }
  return S_OK;
}

// An object of the model as the client gave it, with the occurrences it is seen through.
HRESULT PathedObjectOf(IDispatch* object, FBxPathedObject& pathed) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_INVALIDARG);
  KX_TRY(support->GetPathedObject(&pathed));
  KX_REQUIRE(!pathed.IsNull(), E_INVALIDARG);
  return S_OK;
}

// Within a transaction: the alignment, and the object of an alignment with one.
void WriteAlignment(RDxFeature& slot, int alignment, const FBxPathedObject& object) {
  slot.SetValue(Hole::kSlotAlignment, alignment);
  if (object.IsNull()) {
    slot.ClearState(Hole::kSlotAlignmentObject);
  } else {
    slot.SetState(Hole::kSlotAlignmentObject,
                  slot.GetFragment()->CreateHelper<RDxSlotAlignmentState>(object));
  }
}

HRESULT ReadPlacement(SlotDefinition& definition, SlotValues& values) {
  CComPtr<SlotPlacementDefinition> placement;
  KX_TRY(definition.get_PlacementDefinition(&placement));
  KX_REQUIRE(placement, E_INVALIDARG);
  if (const CComQIPtr<SketchSlotPlacementDefinition> atPoints(placement); atPoints) {
    CComPtr<ObjectCollection> collection;
    KX_TRY(atPoints->get_Points(&collection));
    KX_TRY(ReadSketchPoints(*collection, values.hole.placement.points));
  } else if (const CComQIPtr<HoleSlotPlacementDefinition> atHole(placement); atHole) {
    KX_TRY(ReadHolePlacement(*atHole, values.hole.placement));
  } else {
    return E_INVALIDARG;
  }
  SlotAlignmentTypeEnum alignment = kSlotAlignment1;
  KX_TRY(placement->get_AlignmentType(&alignment));
  KX_REQUIRE(alignment >= kSlotAlignment1 && alignment <= kSlotAlignedWithObject, E_INVALIDARG);
  values.alignment = alignment - kSlotAlignment1;
  if (alignment == kSlotAlignedWithObject) {
    CComPtr<IDispatch> object;
    KX_TRY(placement->get_AlignmentObject(&object));
    KX_TRY(PathedObjectOf(object, values.alignmentObject));
  }
  CComVariant angle;
  KX_TRY(placement->get_Angle(&angle));
  KX_TRY(ReadMeasure(angle, values.angle));
  VARIANT_BOOL flag = VARIANT_FALSE;
  KX_TRY(placement->get_PlacementFlag(&flag));
  values.placementFlag = flag != VARIANT_FALSE;
  return S_OK;
}

HRESULT ReadTreatment(SlotDefinition& definition, KxHoleShape& shape) {
  SlotHoleTypeEnum code = kPlainSlot;
  KX_TRY(definition.get_HoleType(&code));
  const std::optional<RDxHoleTypeEnum> kind = TreatmentOf(code);
  KX_REQUIRE(kind, E_INVALIDARG);
  shape.kind = *kind;
  switch (code) {
    case kCounterboreSlot:
      KX_TRY(ReadMeasure(definition, &SlotDefinition::get_CounterboreWidth, shape.boreDiameter));
      return ReadMeasure(definition, &SlotDefinition::get_CounterboreDepth, shape.boreValue);
    case kCountersinkSlot:
      KX_TRY(ReadMeasure(definition, &SlotDefinition::get_CountersinkWidth, shape.boreDiameter));
      return ReadMeasure(definition, &SlotDefinition::get_CountersinkAngle, shape.boreValue);
    case kSpotfaceSlot:
      KX_TRY(ReadMeasure(definition, &SlotDefinition::get_SpotfaceWidth, shape.boreDiameter));
      return ReadMeasure(definition, &SlotDefinition::get_SpotfaceDepth, shape.boreValue);
    default:
      return S_OK;
  }
}

// The face or work plane that a slot ends at, and its to-surface flag, as the definition's extent
// gives them.
HRESULT ReadToEnd(SlotDefinition& definition, KxHoleExtent& extent) {
  CComPtr<PartFeatureExtent> object;
  KX_TRY(definition.get_Extent(&object));
  const CComQIPtr<ToExtent> to(object);
  KX_REQUIRE(to, E_INVALIDARG);
  CComPtr<IDispatch> entity;
  KX_TRY(to->get_ToEntity(&entity));
  VARIANT_BOOL surface = VARIANT_FALSE;
  KX_TRY(to->get_ToSurface(&surface));
  extent.flag = surface != VARIANT_FALSE;
  const CComQIPtr<_IKxObjectSupport> support(entity);
  KX_REQUIRE(support, E_INVALIDARG);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  if (const CComQIPtr<Face> face(entity); face) {
    const auto* found = handle.Detail<MIxENTITY>();
    KX_REQUIRE(found && *found, E_INVALIDARG);
    extent.to.entity = *found;
    extent.to.face = true;
    return S_OK;
  }
  extent.to.object = handle.As<RDxPlane>();
  KX_REQUIRE(extent.to.object && CComQIPtr<WorkPlane>(entity), E_INVALIDARG);
  return S_OK;
}

HRESULT ReadExtent(SlotDefinition& definition, KxHoleExtent& extent) {
  PartFeatureExtentEnum kind = kThroughAllExtent;
  KX_TRY(definition.get_ExtentType(&kind));
  PartFeatureExtentDirectionEnum direction = kDefaultExtentDirection;
  KX_TRY(definition.get_Direction(&direction));
  extent.direction = direction;
  switch (kind) {
    case kThroughAllExtent:
      extent.termination = RDxTerminationEnum::kThroughAll;
      return S_OK;
    case kDistanceExtent:
      extent.termination = RDxTerminationEnum::kDistance;
      KX_TRY(ReadMeasure(definition, &SlotDefinition::get_Distance, extent.depth));
      break;
    case kToExtent:
      extent.termination = RDxTerminationEnum::kTo;
      KX_TRY(ReadToEnd(definition, extent));
      break;
    default:
      return E_INVALIDARG;
  }
  SlotDrillPointTypeEnum drillPoint = kFlatSlotDrillPoint;
  KX_TRY(definition.get_DrillPointType(&drillPoint));
  extent.drillPointType = drillPoint == kAngledSlotDrillPoint ? kAngledDrillPoint : kFlatDrillPoint;
  if (drillPoint == kAngledSlotDrillPoint) {
    KX_TRY(ReadMeasure(definition, &SlotDefinition::get_DrillPointAngle, extent.drillPointAngle));
  }
  return S_OK;
}

HRESULT ReadDefinition(SlotDefinition& definition, SlotValues& values) {
  KX_TRY(ReadPlacement(definition, values));
  KX_TRY(ReadMeasure(definition, &SlotDefinition::get_Width, values.hole.diameter));
  KX_TRY(ReadMeasure(definition, &SlotDefinition::get_Length, values.length));
  KX_TRY(ReadTreatment(definition, values.hole.shape));
  KX_TRY(ReadExtent(definition, values.hole.extent));
  SlotAnnotationTypeEnum annotation = kSlotAnnotation1;
  KX_TRY(definition.get_AnnotationType(&annotation));
  const std::optional<int> annotationValue = AnnotationOf(annotation);
  KX_REQUIRE(annotationValue, E_INVALIDARG);
  values.annotation = *annotationValue;
  SlotEndFilletTypeEnum endFillet = kSlotEndFillet1;
  KX_TRY(definition.get_FilletType(&endFillet));
  const std::optional<int> endFilletValue = EndFilletOf(endFillet);
  KX_REQUIRE(endFilletValue, E_INVALIDARG);
  values.endFillet = *endFilletValue;
  VARIANT_BOOL flag = VARIANT_FALSE;
  KX_TRY(definition.get_TerminationFlag(&flag));
  values.terminationFlag = flag != VARIANT_FALSE;
  KX_TRY(definition.get_IsClearance(&flag));
  values.clearance = flag != VARIANT_FALSE;
  if (values.clearance) {
    CComPtr<HoleClearanceInfo> info;
    KX_TRY(definition.get_ClearanceInfo(&info));
    if (info) {
      KX_TRY(KxFindClearanceFastener(*info, values.fastener, values.fit));
    }
  }
  return S_OK;
}

// A measure that names the slot's own parameter leaves it as it is.
void KeepOwnParameter(const RDxFeature& slot, RDxStateSlot<RDxReal> state,
                      KxFeatureValue& measure) {
  const RDxReal* parameter = slot.GetState(state);
  if (parameter && !measure.text.empty() && measure.text == parameter->GetName()) {
    measure.text =
        parameter->GetExpression().Text(RDxParamUtil::GetUnitContext(slot.GetFragment()));
  }
}

// A clearance slot keeps its fastener; the width is the definition's, which the fastener gave it.
void WriteClearance(RDxFeature& slot, const SlotValues& values) {
  RDxClearanceAttribute* attribute = KxFindAttribute<RDxClearanceAttribute>(&slot);
  if (!values.clearance) {
    if (attribute) {
      slot.RemoveAttribute(*attribute);
    }
    return;
  }
  if (!values.fastener) {
    return;
  }
  RDxClearanceAttribute::Choice choice{std::wstring(values.fastener->GetTabName()),
                                       std::wstring(values.fastener->GetFastenerType()),
                                       std::wstring(values.fastener->GetFastenerSize()),
                                       static_cast<RDxClearanceAttribute::EFitType>(values.fit)};
  if (attribute) {
    attribute->SetChoice(std::move(choice));
  } else {
    slot.AddAttribute<RDxClearanceAttribute>(std::move(choice));
  }
}

HRESULT WriteSlotStates(RDxFeature& slot, const SlotValues& values) {
  WriteClearance(slot, values);
  KX_TRY(KxNameTheProperty(
      slot.SetParameter(Hole::kSlotLength, values.length.Input(), RDxUnitKind::kLength),
      L"Length"));
  KX_TRY(slot.SetParameter(Hole::kSlotAngle, values.angle.Input(), RDxUnitKind::kAngle));
  WriteAlignment(slot, values.alignment, values.alignmentObject);
  slot.SetValue(Hole::kSlotPlacementFlag, values.placementFlag);
  slot.SetValue(Hole::kAnnotation, values.annotation);
  slot.SetValue(Hole::kEndFillet, values.endFillet);
  slot.SetValue(Hole::kTerminationFlag, values.terminationFlag);
  return S_OK;
}

HRESULT EditSlot(RDxFeature& slot, const std::function<HRESULT()>& edit) {
  KX_REQUIRE(KxIsA<RDxHole>(&slot) && RDxHoleUtil::IsSlotFeature(slot), E_INVALIDARG);
  return slot.Transact(kEditSlotName, edit);
}

}  // namespace

HRESULT KxWriteSlotPrimitive(RDxFragment& fragment, SlotDefinition& definition, RDxFeature*& slot) {
  slot = nullptr;
  SlotValues values;
  KX_TRY(ReadDefinition(definition, values));
  KX_TRY(KxCheckHolePlacement(fragment, values.hole.placement, L"definition"));
  RDxFeature* made = fragment.Create<RDxHole>();
  // The hole's diameter is the slot's width.
  static constexpr KxPropertyOfArgument kWidth[] = {{L"diameter", L"Width"}};
  KX_TRY(KxNameThePropertyOfArgument(KxWriteHoleStatesUnchecked(*made, values.hole), kWidth));
  KX_TRY(WriteSlotStates(*made, values));
  KX_TRY(KxCheckHoleCanExist(*made));
  slot = made;
  return S_OK;
}

HRESULT KxSlotEditor::CreateSlot(RDxFragment& fragment, SlotDefinition& definition,
                                 RDxFeature*& slot) {
  slot = nullptr;
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(kSlotName, [&]() -> HRESULT {
    KX_TRY(KxWriteSlotPrimitive(fragment, definition, made));
    made->SetName(kSlotName);
    return made->SetOperation(kCutOperation);
  }));
  slot = made;
  return S_OK;
}

HRESULT KxSlotEditor::RedefineSlot(RDxFeature& slot, SlotDefinition& definition) {
  KX_REQUIRE(KxIsA<RDxHole>(&slot) && RDxHoleUtil::IsSlotFeature(slot), E_INVALIDARG);
  SlotValues values;
  KX_TRY(ReadDefinition(definition, values));
  KeepOwnParameter(slot, Hole::kDiameter, values.hole.diameter);
  KeepOwnParameter(slot, Hole::kSlotLength, values.length);
  KeepOwnParameter(slot, Hole::kSlotAngle, values.angle);
  KeepOwnParameter(slot, Hole::kBoreDiameter, values.hole.shape.boreDiameter);
  KeepOwnParameter(slot, Hole::kBoreDepth, values.hole.shape.boreValue);
  KeepOwnParameter(slot, Hole::kCountersinkAngle, values.hole.shape.boreValue);
  KeepOwnParameter(slot, Hole::kDepth, values.hole.extent.depth);
  KeepOwnParameter(slot, Hole::kDrillPointAngle, values.hole.extent.drillPointAngle);
  return EditSlot(slot, [&]() -> HRESULT {
    const KxHolePlacementRecord& placement = values.hole.placement;
    KX_TRY(placement.kind == 0 ? holes_.SetHoleCenterPoints(slot, placement.points)
                               : holes_.SetHolePlacement(slot, placement));
    KX_TRY(KxNameTheProperty(
        slot.SetParameter(Hole::kDiameter, values.hole.diameter.Input(), RDxUnitKind::kLength),
        L"Width"));
    KX_TRY(holes_.SetHoleShape(slot, values.hole.shape));
    KX_TRY(holes_.SetHoleExtent(slot, values.hole.extent));
    return WriteSlotStates(slot, values);
  });
}

HRESULT KxSlotEditor::SetSlotAnnotationType(RDxFeature& slot, LONG code) {
  const std::optional<int> value = AnnotationOf(code);
  KX_REQUIRE(value, E_INVALIDARG);
  return EditSlot(slot, [&] {
    slot.SetValue(Hole::kAnnotation, *value);
    return S_OK;
  });
}

HRESULT KxSlotEditor::SetSlotFilletType(RDxFeature& slot, LONG code) {
  const std::optional<int> value = EndFilletOf(code);
  KX_REQUIRE(value, E_INVALIDARG);
  return EditSlot(slot, [&] {
    slot.SetValue(Hole::kEndFillet, *value);
    return S_OK;
  });
}

HRESULT KxSlotEditor::SetSlotDirectionFlipped(RDxFeature& slot, bool flipped) {
  return EditSlot(slot, [&] {
    slot.SetValue(Hole::kReversed, flipped);
    return S_OK;
  });
}

HRESULT KxSlotEditor::SetSlotPlacementFlag(RDxFeature& slot, bool flag) {
  return EditSlot(slot, [&] {
    slot.SetValue(Hole::kSlotPlacementFlag, flag);
    return S_OK;
  });
}

HRESULT KxSlotEditor::SetSlotAlignment(RDxFeature& slot, LONG code, IDispatch* object) {
  KX_REQUIRE(code == kSlotAlignment1 || code == kSlotAlignment2 || code == kSlotAlignedWithObject,
             E_INVALIDARG);
  FBxPathedObject pathed;
  if (code == kSlotAlignedWithObject) {
    KX_TRY(PathedObjectOf(object, pathed));
  }
  return EditSlot(slot, [&] {
    WriteAlignment(slot, static_cast<int>(code - kSlotAlignment1), pathed);
    return S_OK;
  });
}

HRESULT KxSlotEditor::GetSlotAlignmentObject(const RDxFeature& slot, FBxPathedObject& object) {
  object = {};
  KX_REQUIRE(!slot.IsDeleted() && RDxHoleUtil::IsSlotFeature(slot), E_INVALIDARG);
  const RDxSlotAlignmentState* state = slot.GetState(Hole::kSlotAlignmentObject);
  if (!state) {
    return S_FALSE;
  }
  object = state->GetObject();
  return S_OK;
}

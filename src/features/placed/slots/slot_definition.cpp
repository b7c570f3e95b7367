/*
 * Keeps the values of a slot in memory before the slot is made. Each measure is a KxFeatureValue,
 * where a text that is not empty marks an expression and otherwise the number counts. Single
 * properties can be put one by one, while the Set methods change an extent or an end treatment
 * together with its measures. Putting a clearance or a placement at a hole also overwrites
 * measures, so the order of calls matters and the later one wins. Most setters convert into a
 * local value first, so that a refused argument leaves the field as it was.
 */
#include "features/placed/slots/slot_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/occurrence.h"
#include "apikit/variant_readers.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/known_codes.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/optional_codes.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "core/stock_members.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/thread_operations.h"
#include "features/base/body_inputs.h"
#include "features/base/required_inputs.h"
#include "features/extents/transient_to_extent.h"
#include "features/placed/slots/slot_placements.h"
#include "idl/collections.h"
#include "idl/components.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/points.h"
#include "idl/topology.h"
#include "objpaths/path.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// The codes a slot takes, shared by the reader of the optional argument and the DrillPointType
// property.
constexpr LONG kDrillPointTypes[] = {kFlatSlotDrillPoint, kAngledSlotDrillPoint};

// A parameter of a hole stands by its expression.
HRESULT ExpressionOf(Parameter* parameter, KxFeatureValue& value) {
  KX_REQUIRE(parameter, E_FAIL);
  CComBSTR text;
  KX_TRY(parameter->get_Expression(&text));
  // The number stays 0 because range checks look at the text first and pass over the number when
  // there is one.
  value = {0, std::wstring(text.View())};
  return S_OK;
}

// Takes the getter as a member pointer, so the same steps serve a hole and its distance extent.
// `Source` is deduced from both arguments, which must therefore name the same interface.
template <class Source>
HRESULT TakeParameter(Source& source, HRESULT (Source::*getter)(Parameter**),
                      KxFeatureValue& value) {
  CComPtr<Parameter> parameter;
  KX_TRY((source.*getter)(&parameter));
  return ExpressionOf(parameter, value);
}

// An expression passes whatever it says, since it is not evaluated here. A plain number must be
// strictly greater: with `least` 0, 0 is refused and 0.5 passes.
bool IsAbove(const KxFeatureValue& measure, double least) {
  return !measure.text.empty() || measure.number > least;
}

}  // namespace

// Reads an optional drill point code, flat being the fallback. `code` is written only at the end,
// so a caller's value survives a refusal.
HRESULT KxReadSlotDrillPointType(const VARIANT& value, bool conversionFailurePassed, LONG& code) {
  LONG read = kFlatSlotDrillPoint;
  const KxOptionalCodeRules rules{.fallback = kFlatSlotDrillPoint,
                                  .conversionFailurePassed = conversionFailurePassed};
  const HRESULT converted = KxReadOptionalCode(value, rules, read);
  if (FAILED(converted)) {
    // The reader's own failure code is passed on; only the argument's name and the expected kind
    // are added.
    return KxRefuseArgument(converted, L"drillPointType", KxArgumentFault::kWrongKind,
                            L"a SlotDrillPointTypeEnum");
  }
  // A value may convert to a number and still be no drill point code, so the known codes are
  // checked separately.
  KX_TRY(KxRequireKnownCode(read, kDrillPointTypes, L"drillPointType"));
  code = read;
  return S_OK;
}

// Converts a client's value to a measure. `measure` is assigned only after the conversion has
// succeeded, which lets setters pass a member directly. The number 2.5 becomes {2.5, empty text},
// while an expression keeps its text.
HRESULT CKxTransientSlotDefinition::ReadMeasure(const VARIANT& value, RDxUnitKind kind,
                                                KxFeatureValue& measure) {
  std::wstring text;
  double number = 0;
  bool isText = false;
  KX_TRY(KxVariantToExpression(Factory(), value, kind, text, number, isText));
  measure = isText ? KxFeatureValue{number, std::move(text)} : KxFeatureValue{number, {}};
  return S_OK;
}

HRESULT CKxTransientSlotDefinition::get_AffectedBodies(ObjectCollection** bodies) {
  KX_CLEAR_OUT(bodies);
  std::vector<RSeFatTransactedRef> refs;
  for (const RSeRef<RDxBody>& body : bodies_) {
    // Empty references are skipped and a body is listed once, at its first place: A, empty, A, B
    // gives A, B.
    if (body && std::ranges::none_of(refs, [&](const auto& ref) { return ref == body.get(); })) {
      refs.emplace_back(body.get());
    }
  }
  return Factory()->MakeCollectionFromRefs(refs, nullptr, KX_IID_AND_OUT(bodies));
}

HRESULT CKxTransientSlotDefinition::Copy(SlotDefinition** copy) {
  return KxGetNullObjectNotImplemented(copy);
}

// The list is emptied first; a refused item leaves the bodies before it.
HRESULT CKxTransientSlotDefinition::put_AffectedBodies(ObjectCollection* bodies) {
  // A null collection is refused and the count is read before the list is cleared, so a failure in
  // either keeps the former bodies.
  KX_TRY(KxRequireGivenInputs({{bodies, L"AffectedBodies"}}));
  LONG count = 0;
  KX_TRY(bodies->get_Count(&count));
  bodies_.clear();
  // An empty collection is a valid way to clear the list, and needs no part to resolve bodies
  // against.
  if (count < 1) {
    return S_OK;
  }
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*Factory(), part));
  RDxBodies read;
  // The result is held back instead of returned at once, since an early return would skip the
  // assignment below and lose the bodies already read.
  const HRESULT result = KxReadBodies(bodies, *part, read);
  bodies_.assign(read.begin(), read.end());
  return result;
}

HRESULT CKxTransientSlotDefinition::get_AffectedOccurrences(ObjectCollection** occurrences) {
  KX_CLEAR_OUT(occurrences);
  KX_REQUIRE(Factory(), E_FAIL);
  return KxMakeOccurrenceCollection(*Factory(), nullptr, occurrences_, occurrences);
}

// The list is emptied first; a refused item leaves the occurrences before it.
HRESULT CKxTransientSlotDefinition::put_AffectedOccurrences(ObjectCollection* occurrences) {
  // Both checks stand before the clearing, so a null collection or a missing factory leaves the
  // list untouched.
  KX_TRY(KxRequireGivenInputs({{occurrences, L"AffectedOccurrences"}}));
  KX_REQUIRE(Factory(), E_FAIL);
  occurrences_.clear();
  return KxReadOccurrencePaths(occurrences, occurrences_);
}

HRESULT CKxTransientSlotDefinition::get_CreationFlag(VARIANT_BOOL* flag) {
  return KxGetFlag(creationFlag_, flag);
}

HRESULT CKxTransientSlotDefinition::put_CreationFlag(VARIANT_BOOL flag) {
  // Any value but VARIANT_FALSE counts as true, so a client that passes 1 instead of VARIANT_TRUE
  // (-1) is understood.
  creationFlag_ = flag != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientSlotDefinition::get_AnnotationType(SlotAnnotationTypeEnum* type) {
  return KxGetValue(annotation_, type);
}

HRESULT CKxTransientSlotDefinition::put_AnnotationType(SlotAnnotationTypeEnum type) {
  // The range test relies on the four annotation codes being consecutive.
  KX_REQUIRE(type >= kSlotAnnotation1 && type <= kSlotAnnotation4,
             KxRefuseArgument(E_INVALIDARG, L"AnnotationType", KxArgumentFault::kUnknownCode));
  annotation_ = type;
  return S_OK;
}

HRESULT CKxTransientSlotDefinition::get_IsClearance(VARIANT_BOOL* clearance) {
  return KxGetFlag(isClearance_, clearance);
}

HRESULT CKxTransientSlotDefinition::put_IsClearance(VARIANT_BOOL clearance) {
  // Sets the flag alone; the clearance information and the measures stay as they are.
  isClearance_ = clearance != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientSlotDefinition::get_ClearanceInfo(HoleClearanceInfo** info) {
  KX_CLEAR_OUT(info);
  // Without information the answer is a null object and success, not a failure.
  return clearanceInfo_ ? clearanceInfo_->QueryInterface(KX_IID_AND_OUT(info)) : S_OK;
}

// The values of the fastener's clearance come from the host's table of fasteners. The
// information and the flag stay whatever the host answers.
HRESULT CKxTransientSlotDefinition::put_ClearanceInfo(HoleClearanceInfo* info) {
  clearanceInfo_ = info;
  // The flag follows the information. Null clears both, but measures taken from an earlier
  // clearance remain.
  isClearance_ = info != nullptr;
  if (!info) {
    return S_OK;
  }
  IKxFeatureService* service = nullptr;
  // The order of the tests matters: the factory is checked before it is used, and the service is
  // checked for null even after a success.
  KX_REQUIRE(Factory() && SUCCEEDED(Factory()->GetFeatureService(service)) && service, E_FAIL);
  std::wstring diameter;
  std::wstring width;
  std::wstring depth;
  std::wstring angle;
  // The values are read into local strings first, so a failed lookup leaves all the measures as
  // they were.
  KX_TRY(service->Threads().GetClearanceValues(*info, diameter, width, depth, angle));
  // An empty text means that there is no value to take over, so the fields keep theirs. Any other
  // text replaces them as an expression.
  const auto replace = [](const std::wstring& text, std::initializer_list<KxFeatureValue*> fields) {
    if (text.empty()) {
      return;
    }
    for (KxFeatureValue* field : fields) {
      *field = {0, text};
    }
  };
  replace(diameter, {&width_});
  // The one width goes to all three end treatments without a look at `treatment_`, so it is there
  // whichever of them is chosen later.
  replace(width, {&counterboreWidth_, &spotfaceWidth_, &countersinkWidth_});
  replace(depth, {&counterboreDepth_, &spotfaceDepth_});
  replace(angle, {&countersinkAngle_});
  return S_OK;
}

HRESULT CKxTransientSlotDefinition::get_Distance(VARIANT* distance) {
  return KxGetSlotMeasure(distance_, distance);
}

HRESULT CKxTransientSlotDefinition::put_Distance(VARIANT distance) {
  return SetDistance(distance, L"Distance");
}

// Shared by the Distance property and SetDistanceExtent; `argument` is the name under which each
// of them reports a refusal.
HRESULT CKxTransientSlotDefinition::SetDistance(const VARIANT& distance,
                                                std::wstring_view argument) {
  KxFeatureValue read;
  KX_TRY(ReadMeasure(distance, RDxUnitKind::kLength, read));
  // 0 is accepted here, unlike for a drill point angle. A plain -1 is refused, and an expression
  // passes without being evaluated.
  KX_REQUIRE(!read.text.empty() || read.number >= 0,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOutOfRange, L"0 or more"));
  distance_ = std::move(read);
  return S_OK;
}

HRESULT CKxTransientSlotDefinition::get_TerminationFlag(VARIANT_BOOL* flag) {
  return KxGetFlag(terminationFlag_, flag);
}

HRESULT CKxTransientSlotDefinition::put_TerminationFlag(VARIANT_BOOL flag) {
  terminationFlag_ = flag != VARIANT_FALSE;
  return S_OK;
}

// Only an extent to a face or a plane has an object before the slot exists.
HRESULT CKxTransientSlotDefinition::get_Extent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  if (extentType_ != kToExtent) {
    return E_NOTIMPL;
  }
  return KxMakeTransientToExtent(*this, termination_, toExtentFlag_ ? VARIANT_TRUE : VARIANT_FALSE,
                                 direction_, extent);
}

HRESULT CKxTransientSlotDefinition::get_Direction(PartFeatureExtentDirectionEnum* direction) {
  return KxGetValue(direction_, direction);
}

HRESULT CKxTransientSlotDefinition::put_Direction(PartFeatureExtentDirectionEnum direction) {
  // A symmetric direction is refused here; SetDistanceExtent does take it.
  KX_REQUIRE(direction == kDefaultExtentDirection || direction == kReversedExtentDirection,
             KxRefuseArgument(E_INVALIDARG, L"Direction", KxArgumentFault::kUnknownCode));
  direction_ = direction;
  return S_OK;
}

HRESULT CKxTransientSlotDefinition::get_ExtentType(PartFeatureExtentEnum* type) {
  return KxGetValue(extentType_, type);
}

HRESULT CKxTransientSlotDefinition::get_Length(VARIANT* length) {
  return KxGetSlotMeasure(length_, length);
}

// The member can be passed straight to ReadMeasure, which writes it only after a successful
// conversion. The setters of the width, the drill point angle and the end treatments work the same
// way.
HRESULT CKxTransientSlotDefinition::put_Length(VARIANT length) {
  return ReadMeasure(length, RDxUnitKind::kLength, length_);
}

HRESULT CKxTransientSlotDefinition::get_Width(VARIANT* width) {
  return KxGetSlotMeasure(width_, width);
}

HRESULT CKxTransientSlotDefinition::put_Width(VARIANT width) {
  return ReadMeasure(width, RDxUnitKind::kLength, width_);
}

HRESULT CKxTransientSlotDefinition::get_DrillPointType(SlotDrillPointTypeEnum* type) {
  return KxGetValue(drillPointType_, type);
}

HRESULT CKxTransientSlotDefinition::put_DrillPointType(SlotDrillPointTypeEnum type) {
  KX_TRY(KxRequireKnownCode(type, kDrillPointTypes, L"DrillPointType"));
  drillPointType_ = type;
  return S_OK;
}

HRESULT CKxTransientSlotDefinition::get_DrillPointAngle(VARIANT* angle) {
  KX_REQUIRE(angle, E_INVALIDARG);
  // A flat drill point has no angle, so the answer is a missing value even though the field may
  // hold one, such as the 118 deg that SetDrillPoint puts there.
  if (drillPointType_ == kFlatSlotDrillPoint) {
    return CComVariant::Missing().Detach(angle);
  }
  return KxGetSlotMeasure(drillPointAngle_, angle);
}

// The angle is stored for a flat drill point too, and shows once the type is changed to angled.
HRESULT CKxTransientSlotDefinition::put_DrillPointAngle(VARIANT angle) {
  return ReadMeasure(angle, RDxUnitKind::kAngle, drillPointAngle_);
}

// Each end treatment has measures of its own, which can be read and put whatever `treatment_` is.
// Putting one does not select its treatment; SetCounterbore and its siblings do that.
HRESULT CKxTransientSlotDefinition::get_CounterboreWidth(VARIANT* width) {
  return KxGetSlotMeasure(counterboreWidth_, width);
}

HRESULT CKxTransientSlotDefinition::put_CounterboreWidth(VARIANT width) {
  return ReadMeasure(width, RDxUnitKind::kLength, counterboreWidth_);
}

HRESULT CKxTransientSlotDefinition::get_CounterboreDepth(VARIANT* depth) {
  return KxGetSlotMeasure(counterboreDepth_, depth);
}

HRESULT CKxTransientSlotDefinition::put_CounterboreDepth(VARIANT depth) {
  return ReadMeasure(depth, RDxUnitKind::kLength, counterboreDepth_);
}

HRESULT CKxTransientSlotDefinition::get_CountersinkWidth(VARIANT* width) {
  return KxGetSlotMeasure(countersinkWidth_, width);
}

HRESULT CKxTransientSlotDefinition::put_CountersinkWidth(VARIANT width) {
  return ReadMeasure(width, RDxUnitKind::kLength, countersinkWidth_);
}

HRESULT CKxTransientSlotDefinition::get_CountersinkAngle(VARIANT* angle) {
  return KxGetSlotMeasure(countersinkAngle_, angle);
}

HRESULT CKxTransientSlotDefinition::put_CountersinkAngle(VARIANT angle) {
  return ReadMeasure(angle, RDxUnitKind::kAngle, countersinkAngle_);
}

HRESULT CKxTransientSlotDefinition::get_SpotfaceWidth(VARIANT* width) {
  return KxGetSlotMeasure(spotfaceWidth_, width);
}

HRESULT CKxTransientSlotDefinition::put_SpotfaceWidth(VARIANT width) {
  return ReadMeasure(width, RDxUnitKind::kLength, spotfaceWidth_);
}

HRESULT CKxTransientSlotDefinition::get_SpotfaceDepth(VARIANT* depth) {
  return KxGetSlotMeasure(spotfaceDepth_, depth);
}

// A later put_ClearanceInfo replaces this depth, together with that of the counterbore, when it
// finds one.
HRESULT CKxTransientSlotDefinition::put_SpotfaceDepth(VARIANT depth) {
  return ReadMeasure(depth, RDxUnitKind::kLength, spotfaceDepth_);
}

HRESULT CKxTransientSlotDefinition::get_PlacementDefinition(SlotPlacementDefinition** placement) {
  KX_CLEAR_OUT(placement);
  return placement_ ? placement_.CopyTo(placement) : S_OK;
}

HRESULT CKxTransientSlotDefinition::put_PlacementDefinition(SlotPlacementDefinition* placement) {
  const auto* ours = dynamic_cast<CKxSketchSlotPlacementDefinition*>(KxObject::From(placement));
  // Only a sketch placement that already belongs to a slot is refused. Where the cast gives null,
  // the placement passes.
  KX_REQUIRE(!ours || !ours->HasSlot(),
             KxFailBecause(E_FAIL, L"placement is that of a made slot, which keeps it"));
  // Stored before any hole is read, so a failure further down leaves the new placement in force.
  placement_ = placement;
  if (!placement) {
    return S_OK;
  }
  const CComQIPtr<HoleSlotPlacementDefinition> atHole(placement);
  // Other placements carry no measures, so the values of the definition stay as they are.
  if (!atHole) {
    return S_OK;
  }
  // The hole's values are read from the model.
  KX_TRY(KxRequireOpenDocument(*this));
  CComPtr<HoleFeature> hole;
  KX_TRY(atHole->get_HoleFeature(&hole));
  KX_REQUIRE(hole, E_FAIL);
  // The values are copied at this call. They overwrite what the client has set, so changes of its
  // own must follow the placement.
  return TakeHoleValues(*hole);
}

// Each value is taken as the hole's own members give it; a failure leaves those taken before.
HRESULT CKxTransientSlotDefinition::TakeHoleValues(HoleFeature& hole) {
  KX_TRY(TakeParameter(hole, &HoleFeature::get_HoleDiameter, width_));
  LONG extent = 0;
  KX_TRY(hole.get_ExtentType(&extent));
  extentType_ = static_cast<PartFeatureExtentEnum>(extent);
  CComPtr<PartFeatureExtent> object;
  KX_TRY(hole.get_Extent(&object));
  switch (extent) {
    case kDistanceExtent: {
      // The extent object must match the type the hole has named; the query gives null if it does
      // not, and the call fails.
      const CComQIPtr<DistanceExtent> distance(object);
      KX_REQUIRE(distance, E_FAIL);
      KX_TRY(TakeParameter(*distance, &DistanceExtent::get_Distance, distance_));
      KX_TRY(distance->get_Direction(&direction_));
      break;
    }
    case kToExtent: {
      const CComQIPtr<ToExtent> to(object);
      KX_REQUIRE(to, E_FAIL);
      CComPtr<IDispatch> entity;
      KX_TRY(to->get_ToEntity(&entity));
      VARIANT_BOOL flag = VARIANT_FALSE;
      KX_TRY(to->get_TerminationFlag(&flag));
      KX_TRY(to->get_Direction(&direction_));
      // The entity and its flag are stored only after all the reads have succeeded, so the two
      // stay a pair from the same extent.
      termination_ = entity;
      toExtentFlag_ = flag != VARIANT_FALSE;
      break;
    }
    case kThroughAllExtent: {
      const CComQIPtr<ThroughAllExtent> throughAll(object);
      KX_REQUIRE(throughAll, E_FAIL);
      // A hole through all gives just a direction; an earlier distance or end face remains in its
      // field.
      KX_TRY(throughAll->get_Direction(&direction_));
      break;
    }
    default:
      // The hole's other extents are not taken over, so a placement at such a hole fails.
      return E_FAIL;
  }
  // A hole through all has no bottom, so the drill point is neither read nor changed.
  if (extent != kThroughAllExtent) {
    LONG drillPoint = kAngledDrillPoint;
    KX_TRY(hole.get_DrillPointType(&drillPoint));
    if (drillPoint == kAngledDrillPoint) {
      drillPointType_ = kAngledSlotDrillPoint;
      // An angle is read only for an angled point, the one kind that has it.
      KX_TRY(TakeParameter(hole, &HoleFeature::get_DrillPointAngle, drillPointAngle_));
    } else if (drillPoint >= kFlatDrillPoint && drillPoint <= kRoundDrillPoint) {
      // A slot knows flat and angled points only. The hole's other codes in this range, the round
      // one among them, become flat.
      drillPointType_ = kFlatSlotDrillPoint;
    }
  }
  VARIANT_BOOL flag = VARIANT_FALSE;
  const HRESULT readFlag = hole.get_TerminationFlag(&flag);
  // E_NOTIMPL is taken as a hole without such a flag and counts as false. Any other failure ends
  // the call.
  if (readFlag != E_NOTIMPL) {
    KX_TRY(readFlag);
  }
  terminationFlag_ = readFlag != E_NOTIMPL && flag != VARIANT_FALSE;

  LONG kind = kDrilledHole;
  KX_TRY(hole.get_HoleType(&kind));
  switch (kind) {
    case kDrilledHole:
      // Only the treatment changes; measures of a former counterbore, countersink or spotface stay
      // in their fields.
      treatment_ = kPlainSlot;
      break;
    case kCountersinkHole:
      treatment_ = kCountersinkSlot;
      KX_TRY(TakeParameter(hole, &HoleFeature::get_CountersinkDiameter, countersinkWidth_));
      KX_TRY(TakeParameter(hole, &HoleFeature::get_CountersinkAngle, countersinkAngle_));
      break;
    case kCounterboreHole:
      treatment_ = kCounterboreSlot;
      KX_TRY(TakeParameter(hole, &HoleFeature::get_CounterboreDiameter, counterboreWidth_));
      KX_TRY(TakeParameter(hole, &HoleFeature::get_CounterboreDepth, counterboreDepth_));
      break;
    case kSpotfaceHole:
      treatment_ = kSpotfaceSlot;
      KX_TRY(TakeParameter(hole, &HoleFeature::get_SpotfaceDiameter, spotfaceWidth_));
      KX_TRY(TakeParameter(hole, &HoleFeature::get_SpotfaceDepth, spotfaceDepth_));
      break;
    default:
      return E_FAIL;
  }
  VARIANT_BOOL clearance = VARIANT_FALSE;
  KX_TRY(hole.get_IsClearanceHole(&clearance));
  // The members are set directly. Going through put_ClearanceInfo would replace the measures just
  // taken from the hole with looked-up ones.
  isClearance_ = clearance != VARIANT_FALSE;
  // Emptied first, because a CComPtr has to be null before its address is given as an out
  // parameter, and so that a hole without clearance leaves no old information behind.
  clearanceInfo_ = nullptr;
  if (isClearance_) {
    KX_TRY(hole.get_ClearanceInfo(&clearanceInfo_));
  }
  return S_OK;
}

HRESULT CKxTransientSlotDefinition::get_FilletType(SlotEndFilletTypeEnum* type) {
  return KxGetValue(filletType_, type);
}

HRESULT CKxTransientSlotDefinition::put_FilletType(SlotEndFilletTypeEnum type) {
  KX_REQUIRE(type == kSlotEndFillet1 || type == kSlotEndFillet2,
             KxRefuseArgument(E_INVALIDARG, L"FilletType", KxArgumentFault::kUnknownCode));
  filletType_ = type;
  // The first fillet type goes with a plain slot only: SetCounterbore followed by this type ends
  // as kPlainSlot, with the counterbore's measures kept. The second type leaves the treatment
  // alone.
  if (type == kSlotEndFillet1) {
    treatment_ = kPlainSlot;
  }
  return S_OK;
}

// There is no matching setter here: the treatment comes from the Set methods, from the fillet type
// or from a hole.
HRESULT CKxTransientSlotDefinition::get_HoleType(SlotHoleTypeEnum* type) {
  return KxGetValue(treatment_, type);
}

HRESULT CKxTransientSlotDefinition::get_Parent(IDispatch** parent) {
  return KxGetNullObjectNotImplemented(parent);
}

// Finds the sketch through the first point of a sketch placement. When there is no such placement
// or point, the answer is a null sketch and success.
HRESULT CKxTransientSlotDefinition::get_Sketch(PlanarSketch** sketch) {
  KX_CLEAR_OUT(sketch);
  const CComQIPtr<SketchSlotPlacementDefinition> atPoints(placement_);
  if (!atPoints) {
    return S_OK;
  }
  CComPtr<ObjectCollection> points;
  KX_TRY(atPoints->get_Points(&points));
  LONG count = 0;
  KX_TRY(points->get_Count(&count));
  // Keeps the first item from being asked of an empty collection.
  if (count < 1) {
    return S_OK;
  }
  CComPtr<IDispatch> first;
  // The collection counts from 1, so this is its first item.
  KX_TRY(points->get_Item(1, &first));
  const CComQIPtr<SketchPoint> point(first);
  if (!point) {
    return S_OK;
  }
  CComPtr<Sketch> parent;
  KX_TRY(point->get_Parent(&parent));
  const CComQIPtr<PlanarSketch> planar(parent);
  // A point whose parent is not a planar sketch is a failure, unlike the cases above that answer
  // null.
  KX_REQUIRE(planar, E_FAIL);
  return planar.CopyTo(sketch);
}

// Common to the three treatments with measures. The fields are references to the members to fill.
// The treatment is set first and the width second, so a refused second measure leaves both of
// those changed.
HRESULT CKxTransientSlotDefinition::SetTreatment(SlotHoleTypeEnum treatment, const VARIANT& width,
                                                 KxFeatureValue& widthField, const VARIANT& second,
                                                 RDxUnitKind secondKind,
                                                 KxFeatureValue& secondField) {
  treatment_ = treatment;
  KX_TRY(ReadMeasure(width, RDxUnitKind::kLength, widthField));
  return ReadMeasure(second, secondKind, secondField);
}

HRESULT CKxTransientSlotDefinition::SetCounterbore(VARIANT width, VARIANT depth) {
  return SetTreatment(kCounterboreSlot, width, counterboreWidth_, depth, RDxUnitKind::kLength,
                      counterboreDepth_);
}

HRESULT CKxTransientSlotDefinition::SetCountersink(VARIANT width, VARIANT angle) {
  // The second measure of a countersink is an angle, where the other two treatments have a depth.
  return SetTreatment(kCountersinkSlot, width, countersinkWidth_, angle, RDxUnitKind::kAngle,
                      countersinkAngle_);
}

HRESULT CKxTransientSlotDefinition::SetSpotface(VARIANT width, VARIANT depth) {
  return SetTreatment(kSpotfaceSlot, width, spotfaceWidth_, depth, RDxUnitKind::kLength,
                      spotfaceDepth_);
}

HRESULT CKxTransientSlotDefinition::SetPlain() {
  // The measures of the former treatment stay in their fields and can still be read.
  treatment_ = kPlainSlot;
  return S_OK;
}

HRESULT CKxTransientSlotDefinition::SetDrillPoint(const VARIANT& type, const VARIANT& angle) {
  // Every call starts again from flat and 118 deg, so setting an extent without drill point
  // arguments drops an earlier choice.
  drillPointType_ = kFlatSlotDrillPoint;
  // Setting the text is enough: it takes precedence over whatever number the field still holds.
  drillPointAngle_.text = L"118 deg";
  if (KxIsMissing(type)) {
    return S_OK;
  }
  LONG code = kFlatSlotDrillPoint;
  KX_TRY(KxReadSlotDrillPointType(type, true, code));
  drillPointType_ = static_cast<SlotDrillPointTypeEnum>(code);
  // An angle given with a flat point is ignored without being checked. An angled point without an
  // angle keeps the 118 deg set above.
  if (drillPointType_ != kAngledSlotDrillPoint || KxIsMissing(angle)) {
    return S_OK;
  }
  KxFeatureValue read;
  KX_TRY(ReadMeasure(angle, RDxUnitKind::kAngle, read));
  // The angle is checked in a local value, so a refused one, such as a plain 0, leaves the type
  // angled with 118 deg.
  KX_REQUIRE(IsAbove(read, 0), KxRefuseArgument(E_INVALIDARG, L"drillPointAngle",
                                                KxArgumentFault::kOutOfRange, L"above 0"));
  drillPointAngle_ = std::move(read);
  return S_OK;
}

HRESULT CKxTransientSlotDefinition::SetDistanceExtent(VARIANT distance,
                                                      PartFeatureExtentDirectionEnum direction,
                                                      VARIANT drillPointType,
                                                      VARIANT drillPointAngle) {
  extentType_ = kDistanceExtent;
  // The range takes in the symmetric direction as well, which the Direction property refuses.
  KX_REQUIRE(direction >= kDefaultExtentDirection && direction <= kSymmetricExtentDirection,
             KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kUnknownCode));
  direction_ = direction;
  // The distance comes before the drill point, so a refused distance leaves the former drill point
  // in place.
  KX_TRY(SetDistance(distance, L"distance"));
  return SetDrillPoint(drillPointType, drillPointAngle);
}

HRESULT CKxTransientSlotDefinition::SetThroughAllExtent(PartFeatureExtentDirectionEnum direction) {
  // Distance, end face and drill point keep their values; only the type and direction change.
  extentType_ = kThroughAllExtent;
  direction_ = direction;
  return S_OK;
}

HRESULT CKxTransientSlotDefinition::SetToExtent(IDispatch* entity, VARIANT_BOOL flag,
                                                VARIANT drillPointType, VARIANT drillPointAngle) {
  extentType_ = kToExtent;
  // Checked before it is stored, so a refused entity leaves the former one and its flag in place.
  KX_TRY(KxRequireFaceOrPlane(entity, L"entity", E_INVALIDARG, E_INVALIDARG));
  termination_ = entity;
  // get_Extent hands this flag out again with the entity and `direction_`, which this method does
  // not change.
  toExtentFlag_ = flag != VARIANT_FALSE;
  return SetDrillPoint(drillPointType, drillPointAngle);
}

/*
 * Reads and changes an existing slot by working on the hole feature that stands behind it. Getters
 * translate the feature's states into the automation enums or into parameter objects. Setters
 * mostly translate the other way, call BeginEdit for the feature and the service, and let the host
 * make the change. Values from the client are read before BeginEdit, so a refused argument leaves
 * no edit begun. The definition holds no measures of its own, just its owner and the child objects
 * it has handed out, while Copy carries the slot's present values into a definition held in
 * memory.
 */
#include "features/placed/slots/slot_feature.h"
#include "features/placed/hole/hole_extent_type.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/optional_codes.h"
#include "core/arguments/value_or_text.h"
#include "core/clients_definition.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/placed/clearance.h"
#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/sketch/geometry2.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/hole_operations.h"
#include "featsvc/placed/slot_operations.h"
#include "featsvc/placed/thread_operations.h"
#include "features/extents/extent.h"
#include "features/placed/slots/slot_definition.h"
#include "features/placed/slots/slot_placements.h"
#include "idl/collections.h"
#include "idl/sketch/planar_sketch.h"
#include "parameters/parameter_object.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

using Hole = RDxHole;

// A drill point as a slot's definition gives it, for the host: flat unless given as angled.
HRESULT ReadDrillPointKind(const VARIANT& value, LONG& kind) {
  // The code is preset to flat because the reader takes a value that is left out as a flat point.
  // Passing false turns a value that is no code at all into E_INVALIDARG instead of the
  // conversion's own failure.
  LONG code = kFlatSlotDrillPoint;
  KX_TRY(KxReadSlotDrillPointType(value, false, code));
  // The slot's codes and the hole's codes are separate enums, and the hole service takes the
  // hole's, so the code is translated here and not cast.
  kind = code == kAngledSlotDrillPoint ? kAngledDrillPoint : kFlatDrillPoint;
  return S_OK;
}

// The angle of an angled drill point; one left out is a right angle.
HRESULT ReadDrillPointAngle(const VARIANT& value, const KxValueOrTextRules& rules,
                            KxFeatureValue& angle) {
  // The default is written before the read and survives a missing argument just because both rule
  // sets below use Missing::kKept. A rule set that treats a missing value otherwise would break
  // this default.
  angle = {0, L"90 deg"};
  return KxReadValueOrText(value, rules, angle);
}

// The two extent setters read the angle differently: SetDistanceExtent uses the first set,
// SetToExtent the second, which also converts objects. Both keep the preset angle when none is
// given.
constexpr KxValueOrTextRules kAngleGivenRules{KxValueOrTextRules::Missing::kKept};
constexpr KxValueOrTextRules kAngleAsTextOrNumberRules{
    KxValueOrTextRules::Missing::kKept, KxValueOrTextRules::Objects::kConverted, true, true};

}  // namespace

// Takes any node: one that is no feature fails the cast and gives false, so callers need not check
// the kind first.
bool KxIsSlotFeature(const RDxNode& node) {
  const auto* feature = KxMetaCast<RDxFeature>(&node);
  return feature && RDxHoleUtil::IsSlotFeature(*feature);
}

// An object with no internal feature at hand counts as fitting. False is given just for a feature
// that is there and is not a slot.
bool KxSlotReading::FitsFeature(const CKxPartFeatureBase& slot) {
  const RDxFeature* feature = slot.GetInternalFeature();
  return !feature || RDxHoleUtil::IsSlotFeature(*feature);
}

// Goes through the same KxHoleExtentType mapping as the definition's get_ExtentType, so the slot
// and its definition agree on the kind of extent.
HRESULT KxSlotReading::GetExtentType(const CKxPartFeatureBase& slot, PartFeatureExtentEnum& kind) {
  RDxTerminationEnum termination = {};
  KX_TRY(slot.GetStateValue(Hole::kTermination, termination));
  return KxHoleExtentType(termination, kind);
}

// The definition is made on the first request and kept in the slot's child holder, so later calls
// give out the kept one while it is there.
HRESULT KxSlotReading::GetDefinition(CKxPartFeatureBase& slot, KxChild<CKxSlotDefinition>& kept,
                                     SlotDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(kept.GetOrCreate(KxFeatureOwner(slot)), definition);
}

// The definition is checked before BeginEdit, so one that is refused starts no edit. What goes on
// to the host is the client's interface, through which the host reads the values back.
HRESULT KxSlotReading::PutDefinition(CKxPartFeatureBase& slot, SlotDefinition* definition) {
  const CKxTransientSlotDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient, L"Definition"));
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(KxFeatureOwner(slot).BeginEdit(feature, service));
  return service->Slots().RedefineSlot(*feature, *definition);
}

// The live definition.

CKxSlotDefinition::CKxSlotDefinition(const KxFeatureOwner& owner)
    : KxAutomation(owner.Object()), owner_(owner) {}

// Gives the parameter object itself and not a number, so the client can follow or change the value
// through it. With `shown` false the call still succeeds and the result is VT_EMPTY, which is how
// a measure that does not apply is told from a failure.
HRESULT CKxSlotDefinition::GetMeasure(RDxStateSlot<RDxReal> slot, VARIANT* result, bool shown) {
  KX_REQUIRE(result, E_INVALIDARG);
  CComVariant value;
  if (shown) {
    CComPtr<Parameter> parameter;
    KX_TRY(KxGetSlotParameter(owner_, slot, &parameter));
    value = parameter.p;
  }
  return value.Detach(result);
}

// The treatment has to match because the three treatments share states: each keeps its width in
// kBoreDiameter, and counterbore and spotface both keep their depth in kBoreDepth. On a spotface
// slot, SpotfaceWidth gives that parameter and CounterboreWidth gives VT_EMPTY. Without the test,
// both would give the same one.
HRESULT CKxSlotDefinition::GetTreatmentMeasure(SlotHoleTypeEnum treatment,
                                               RDxStateSlot<RDxReal> slot, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  SlotHoleTypeEnum present = kPlainSlot;
  KX_TRY(get_HoleType(&present));
  return GetMeasure(slot, result, present == treatment);
}

HRESULT CKxSlotDefinition::get_AffectedBodies(ObjectCollection** bodies) {
  KX_CLEAR_OUT(bodies);
  // Bodies belong to a slot of a part. For a slot of an assembly the call is refused, and
  // AffectedOccurrences takes its place, as CopyTo relies on.
  KX_REQUIRE(owner_.IsPartFeature(), E_NOTIMPL);
  RDxFeature* feature = nullptr;
  KX_TRY(owner_.GetFeatureToRead(feature));
  std::vector<RSeFatTransactedRef> refs;
  for (RDxBody* body : feature->GetAffectedBodies()) {
    refs.emplace_back(body);
  }
  return Factory()->MakeCollectionFromRefs(refs, nullptr, KX_IID_AND_OUT(bodies));
}

// The result is handed out after everything has been copied, so a failure partway leaves the
// client with a null pointer and no half-filled definition.
HRESULT CKxSlotDefinition::Copy(SlotDefinition** copy) {
  KX_CLEAR_OUT(copy);
  const CComPtr<CKxTransientSlotDefinition> made =
      KxNew<CKxTransientSlotDefinition>(owner_.Object());
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(CopyTo(*made));
  return KxHandOut(made, copy);
}

// Moves the values over through the getters of this class and the setters of the copy, so the copy
// applies its own checks. The first failure ends the work, and Copy then discards what was filled.
HRESULT CKxSlotDefinition::CopyTo(CKxTransientSlotDefinition& copy) {
  if (owner_.IsPartFeature()) {
    CComPtr<ObjectCollection> bodies;
    KX_TRY(get_AffectedBodies(&bodies));
    KX_TRY(copy.put_AffectedBodies(bodies));
  } else {
    CComPtr<ObjectCollection> occurrences;
    KX_TRY(get_AffectedOccurrences(&occurrences));
    KX_TRY(copy.put_AffectedOccurrences(occurrences));
  }
  SlotAnnotationTypeEnum annotation = kSlotAnnotation1;
  KX_TRY(get_AnnotationType(&annotation));
  KX_TRY(copy.put_AnnotationType(annotation));
  VARIANT_BOOL flag = VARIANT_FALSE;
  KX_TRY(get_IsClearance(&flag));
  KX_TRY(copy.put_IsClearance(flag));
  // The clearance information is fetched just for a clearance slot, since get_ClearanceInfo has no
  // object to give for others.
  if (flag != VARIANT_FALSE) {
    KX_TRY(CopyClearanceTo(copy));
  }
  KX_TRY(get_TerminationFlag(&flag));
  KX_TRY(copy.put_TerminationFlag(flag));
  PartFeatureExtentDirectionEnum direction = kDefaultExtentDirection;
  KX_TRY(get_Direction(&direction));
  KX_TRY(copy.put_Direction(direction));

  PartFeatureExtentEnum extent = kThroughAllExtent;
  KX_TRY(get_ExtentType(&extent));
  // The copy's extent setters take direction, drill point and end together, so all of these are
  // gathered before the one call. A kind of extent other than these three makes the whole copy
  // fail rather than lose its end.
  switch (extent) {
    case kThroughAllExtent:
      KX_TRY(copy.SetThroughAllExtent(direction));
      break;
    case kDistanceExtent: {
      SlotDrillPointTypeEnum drillPoint = kFlatSlotDrillPoint;
      KX_TRY(get_DrillPointType(&drillPoint));
      // For a flat drill point the angle comes back as VT_EMPTY and is passed on like that, as an
      // argument left out.
      CComVariant angle;
      KX_TRY(get_DrillPointAngle(&angle));
      CComVariant distance;
      KX_TRY(get_Distance(&distance));
      KX_TRY(copy.SetDistanceExtent(distance, direction, CComVariant(LONG{drillPoint}), angle));
      break;
    }
    case kToExtent: {
      SlotDrillPointTypeEnum drillPoint = kFlatSlotDrillPoint;
      KX_TRY(get_DrillPointType(&drillPoint));
      CComVariant angle;
      KX_TRY(get_DrillPointAngle(&angle));
      CComPtr<PartFeatureExtent> object;
      KX_TRY(get_Extent(&object));
      // The end face or plane is reached through the extent object, which must be a ToExtent here;
      // any other object fails the copy.
      const CComQIPtr<ToExtent> to(object);
      KX_REQUIRE(to, E_FAIL);
      CComPtr<IDispatch> entity;
      KX_TRY(to->get_ToEntity(&entity));
      KX_TRY(get_TerminationFlag(&flag));
      KX_TRY(copy.SetToExtent(entity, flag, CComVariant(LONG{drillPoint}), angle));
      break;
    }
    default:
      return E_FAIL;
  }

  CComVariant measure;
  KX_TRY(get_Length(&measure));
  KX_TRY(copy.put_Length(measure));
  // The getter writes through a plain VARIANT pointer, so the length's parameter is let go before
  // the variable is used again for the width.
  measure.Clear();
  KX_TRY(get_Width(&measure));
  KX_TRY(copy.put_Width(measure));
  SlotEndFilletTypeEnum endFillet = kSlotEndFillet1;
  KX_TRY(get_FilletType(&endFillet));
  KX_TRY(copy.put_FilletType(endFillet));

  SlotHoleTypeEnum treatment = kPlainSlot;
  KX_TRY(get_HoleType(&treatment));
  CComVariant width;
  CComVariant second;
  switch (treatment) {
    case kCounterboreSlot:
      KX_TRY(get_CounterboreWidth(&width));
      KX_TRY(get_CounterboreDepth(&second));
      KX_TRY(copy.SetCounterbore(width, second));
      break;
    case kCountersinkSlot:
      KX_TRY(get_CountersinkWidth(&width));
      KX_TRY(get_CountersinkAngle(&second));
      KX_TRY(copy.SetCountersink(width, second));
      break;
    case kSpotfaceSlot:
      KX_TRY(get_SpotfaceWidth(&width));
      KX_TRY(get_SpotfaceDepth(&second));
      KX_TRY(copy.SetSpotface(width, second));
      break;
    // This is the plain slot alone: get_HoleType has already failed for a treatment outside the
    // four it knows.
    default:
      KX_TRY(copy.SetPlain());
      break;
  }

  // The placement is copied from the slot's own states.
  RDxFeature* feature = nullptr;
  KX_TRY(owner_.GetFeatureToRead(feature));
  // A slot without a set of sketch points cannot be copied, since the copied placement is built on
  // those points.
  const RDxPoint2dSet* points = feature->GetState(Hole::kSketchPoints);
  KX_REQUIRE(points, E_FAIL);
  KxSlotPlacementData data;
  for (const RDxSketchOccGeom& point : points->GetPoints()) {
    data.points.emplace_back(point);
  }
  const std::optional<int> alignment = feature->GetValue(Hole::kSlotAlignment);
  // The state counts from zero and the enum from kSlotAlignment1, so a state of 2 gives
  // kSlotAlignment1 + 2. A slot without the state counts as 0 and gets kSlotAlignment1.
  data.alignment =
      static_cast<SlotAlignmentTypeEnum>(kSlotAlignment1 + (alignment ? *alignment : 0));
  // The object aligned with is not read from a state here but from the live placement. An
  // alignment that needs an object and has none fails the copy instead of giving a placement that
  // lacks it.
  if (data.alignment == kSlotAlignedWithObject) {
    CComPtr<SlotPlacementDefinition> live;
    KX_TRY(get_PlacementDefinition(&live));
    KX_TRY(live->get_AlignmentObject(&data.alignmentObject));
    KX_REQUIRE(data.alignmentObject, E_FAIL);
  }
  if (const RDxReal* angle = feature->GetState(Hole::kSlotAngle)) {
    // The angle is carried over as the parameter's name in the text part of the value, so the copy
    // refers to the parameter and does not freeze its present number.
    data.angle = {0, angle->GetName()};
  }
  const std::optional<bool> placementFlag = feature->GetValue(Hole::kSlotPlacementFlag);
  data.flag = placementFlag && *placementFlag;
  const CComPtr<CKxSketchSlotPlacementDefinition> placement =
      KxNew<CKxSketchSlotPlacementDefinition>(owner_.Object(), std::move(data));
  KX_REQUIRE(placement, E_OUTOFMEMORY);
  return copy.put_PlacementDefinition(placement);
}

// The copy's clearance names the same fastener and fit, and is its own; it belongs to the slot,
// as the copy does, since the copy holds it.
HRESULT CKxSlotDefinition::CopyClearanceTo(CKxTransientSlotDefinition& copy) {
  CComPtr<HoleClearanceInfo> info;
  KX_TRY(get_ClearanceInfo(&info));
  // A null object is no failure: get_ClearanceInfo answers S_FALSE without one when the slot has
  // no clearance.
  if (!info) {
    return S_OK;
  }
  CComBSTR standard;
  CComBSTR fastenerType;
  CComBSTR size;
  LONG fit = 0;
  KX_TRY(info->get_Standard(&standard));
  KX_TRY(info->get_FastenerType(&fastenerType));
  KX_TRY(info->get_Size(&size));
  KX_TRY(info->get_FitType(&fit));
  const CComPtr<CKxTransientHoleClearanceInfo> made =
      KxNew<CKxTransientHoleClearanceInfo>(owner_.Object(), standard, fastenerType, size, fit);
  // The strings are tested along with the object because a constructor returns no HRESULT, so a
  // string that could not be allocated shows only as null.
  KX_REQUIRE(made && made->Standard() && made->FastenerType() && made->Size(), E_OUTOFMEMORY);
  return copy.put_ClearanceInfo(made);
}

HRESULT CKxSlotDefinition::put_AffectedBodies(ObjectCollection* bodies) {
  return owner_.IsPartFeature() ? owner_.Part().SetAffectedBodies(bodies) : E_NOTIMPL;
}

HRESULT CKxSlotDefinition::get_AffectedOccurrences(ObjectCollection** occurrences) {
  return KxGetAffectedOccurrences(owner_.Part(), occurrences);
}

HRESULT CKxSlotDefinition::put_AffectedOccurrences(ObjectCollection* occurrences) {
  return KxSetAffectedOccurrences(owner_.Part(), occurrences);
}

// The live definition has no such flag: the result is cleared and the call refused. CopyTo does
// not ask for it, so a copy starts with the flag false.
HRESULT CKxSlotDefinition::get_CreationFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  return E_NOTIMPL;
}

HRESULT CKxSlotDefinition::put_CreationFlag(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxSlotDefinition::get_AnnotationType(SlotAnnotationTypeEnum* type) {
  KX_CLEAR_OUT(type);
  int value = 0;
  KX_TRY(KxReadSlotState(owner_, Hole::kAnnotation, value));
  // The state must be 0 to 3, which map in order onto four enum values from kSlotAnnotation1; a
  // state of 3 gives kSlotAnnotation1 + 3. The test keeps the cast from making up a code.
  KX_REQUIRE(value >= 0 && value <= 3, E_FAIL);
  return KxGetValue(static_cast<SlotAnnotationTypeEnum>(kSlotAnnotation1 + value), type);
}

// Giving the present value returns before BeginEdit, so it causes no edit. The present value must
// be readable first, and a failure to read it is returned.
HRESULT CKxSlotDefinition::put_AnnotationType(SlotAnnotationTypeEnum type) {
  SlotAnnotationTypeEnum present = kSlotAnnotation1;
  KX_TRY(get_AnnotationType(&present));
  if (present == type) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_.BeginEdit(feature, service));
  return service->Slots().SetSlotAnnotationType(*feature, type);
}

// Clearance may be recorded in two places, the hole data or a clearance attribute on the feature,
// and either one is enough. Looking at one alone would miss slots that carry just the other.
HRESULT CKxSlotDefinition::get_IsClearance(VARIANT_BOOL* clearance) {
  KX_CLEAR_OUT(clearance);
  RDxFeature* feature = nullptr;
  KX_TRY(owner_.GetFeatureToRead(feature));
  const std::optional<MIxHoleData> data = RDxHole::GetHoleData(*feature);
  const bool attributed = KxFindAttribute<RDxClearanceAttribute>(feature) != nullptr;
  return KxGetFlag((data && data->isClearanceHole) || attributed, clearance);
}

// Clearance is switched on only through the clearance information.
HRESULT CKxSlotDefinition::put_IsClearance(VARIANT_BOOL clearance) {
  VARIANT_BOOL present = VARIANT_FALSE;
  KX_TRY(get_IsClearance(&present));
  // Both flags are compared as truth values, because a client may pass 1 where VARIANT_TRUE is -1.
  // A plain comparison would take these as different.
  if ((present != VARIANT_FALSE) == (clearance != VARIANT_FALSE)) {
    return S_OK;
  }
  // From here the flag differs from the present one, so True means switching clearance on, which
  // needs a fastener and is refused. Just the switch from True to False goes on.
  KX_REQUIRE(clearance == VARIANT_FALSE,
             KxFailBecauseOfArgument(E_FAIL, L" is made True through ClearanceInfo"));
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_.BeginEdit(feature, service));
  // Without a fastener the fit does not matter.
  return service->Threads().SetHoleClearance(*feature, nullptr, 1);
}

HRESULT CKxSlotDefinition::get_ClearanceInfo(HoleClearanceInfo** info) {
  KX_CLEAR_OUT(info);
  VARIANT_BOOL clearance = VARIANT_FALSE;
  KX_TRY(get_IsClearance(&clearance));
  if (clearance == VARIANT_FALSE) {
    // A slot without clearance is an ordinary case, so this is a success code with a null object.
    // Callers have to test the pointer and not only the result.
    return S_FALSE;
  }
  return KxHandOut(clearance_.GetOrCreate(owner_, KxClearanceOwner::kSlot), info);
}

// The values are read through the interface, so the argument may be the information of another
// slot or one held in memory. It is not itself kept; its values are set on this definition's own
// object.
HRESULT CKxSlotDefinition::put_ClearanceInfo(HoleClearanceInfo* info) {
  KX_REQUIRE(info, KxRefuseArgument(E_INVALIDARG, L"ClearanceInfo", KxArgumentFault::kNotGiven));
  CComBSTR standard;
  CComBSTR fastenerType;
  CComBSTR size;
  LONG fit = 0;
  KX_TRY(info->get_Standard(&standard));
  KX_TRY(info->get_FastenerType(&fastenerType));
  KX_TRY(info->get_Size(&size));
  KX_TRY(info->get_FitType(&fit));
  // Notes whether the child is made by this call. If setting then fails, a new child is dropped,
  // so that none stays behind for a clearance never set, while a child made earlier, which a
  // client may hold, stays.
  const bool made = !clearance_.Get();
  const CComPtr<CKxHoleClearanceInfo> kept =
      clearance_.GetOrCreate(owner_, KxClearanceOwner::kSlot);
  KX_REQUIRE(kept, E_OUTOFMEMORY);
  const HRESULT set = kept->SetClearanceInfo(standard, fastenerType, size, CComVariant(fit));
  if (FAILED(set) && made) {
    clearance_.Drop();
  }
  return set;
}

// The depth is shown for a distance extent alone. For a slot through all or to a face the result
// is VT_EMPTY with success.
HRESULT CKxSlotDefinition::get_Distance(VARIANT* distance) {
  KX_REQUIRE(distance, E_INVALIDARG);
  PartFeatureExtentEnum extent = kThroughAllExtent;
  KX_TRY(get_ExtentType(&extent));
  return GetMeasure(Hole::kDepth, distance, extent == kDistanceExtent);
}

// Refused because the distance is changed together with direction and drill point, through
// SetDistanceExtent.
HRESULT CKxSlotDefinition::put_Distance(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxSlotDefinition::get_TerminationFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  RDxFeature* feature = nullptr;
  KX_TRY(owner_.GetFeatureToRead(feature));
  const std::optional<bool> value = feature->GetValue(Hole::kTerminationFlag);
  // A feature without this state answers False and not an error.
  return KxGetFlag(value && *value, flag);
}

// Unlike the direction and the drill point type, the flag is not compared with the present one, so
// each call begins an edit.
HRESULT CKxSlotDefinition::put_TerminationFlag(VARIANT_BOOL flag) {
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_.BeginEdit(feature, service));
  return service->Holes().SetHoleTerminationFlag(*feature, flag != VARIANT_FALSE);
}

// The extent is kept while the slot keeps its kind of extent.
HRESULT CKxSlotDefinition::get_Extent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  PartFeatureExtentEnum kind = kThroughAllExtent;
  KX_TRY(get_ExtentType(&kind));
  // The present kind is passed on each request, so that the kept extent can be matched against
  // what the slot has now.
  return extent_.HandOut(owner_.Part(), kind, false, extent);
}

HRESULT CKxSlotDefinition::get_Direction(PartFeatureExtentDirectionEnum* direction) {
  KX_CLEAR_OUT(direction);
  bool reversed = false;
  KX_TRY(KxReadSlotState(owner_, Hole::kReversed, reversed));
  return KxGetValue(reversed ? kReversedExtentDirection : kDefaultExtentDirection, direction);
}

HRESULT CKxSlotDefinition::put_Direction(PartFeatureExtentDirectionEnum direction) {
  PartFeatureExtentDirectionEnum present = kDefaultExtentDirection;
  KX_TRY(get_Direction(&present));
  // The comparison comes before the check of the code, which is harmless since the present value
  // is one of the two valid codes. Any other code is refused before an edit begins.
  if (present == direction) {
    return S_OK;
  }
  KX_REQUIRE(direction == kDefaultExtentDirection || direction == kReversedExtentDirection,
             E_INVALIDARG);
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_.BeginEdit(feature, service));
  return service->Slots().SetSlotDirectionFlipped(*feature, direction == kReversedExtentDirection);
}

// Distance, DrillPointAngle, Extent and CopyTo all ask this first, so a termination that
// KxHoleExtentType refuses makes them fail too.
HRESULT CKxSlotDefinition::get_ExtentType(PartFeatureExtentEnum* type) {
  KX_CLEAR_OUT(type);
  RDxTerminationEnum termination = {};
  KX_TRY(KxReadSlotState(owner_, Hole::kTermination, termination));
  PartFeatureExtentEnum kind = {};
  KX_TRY(KxHoleExtentType(termination, kind));
  return KxGetValue(kind, type);
}

HRESULT CKxSlotDefinition::get_Length(VARIANT* length) {
  return GetMeasure(Hole::kSlotLength, length);
}

HRESULT CKxSlotDefinition::put_Length(VARIANT) {
  return E_NOTIMPL;
}

// The slot's width is held in the state that is the diameter of a hole.
HRESULT CKxSlotDefinition::get_Width(VARIANT* width) {
  return GetMeasure(Hole::kDiameter, width);
}

HRESULT CKxSlotDefinition::put_Width(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxSlotDefinition::get_DrillPointType(SlotDrillPointTypeEnum* type) {
  KX_CLEAR_OUT(type);
  RDxHoleDrillPointTypeEnum kind = {};
  KX_TRY(KxReadSlotState(owner_, Hole::kDrillPointType, kind));
  // The two enums are matched case by case, and an unknown kind fails rather than passing as flat.
  // CopyTo and DrillPointAngle depend on that.
  switch (kind) {
    case RDxHoleDrillPointTypeEnum::kFlat:
      return KxGetValue(kFlatSlotDrillPoint, type);
    case RDxHoleDrillPointTypeEnum::kAngled:
      return KxGetValue(kAngledSlotDrillPoint, type);
    default:
      return E_FAIL;
  }
}

HRESULT CKxSlotDefinition::put_DrillPointType(SlotDrillPointTypeEnum type) {
  SlotDrillPointTypeEnum present = kFlatSlotDrillPoint;
  KX_TRY(get_DrillPointType(&present));
  if (present == type) {
    return S_OK;
  }
  KX_REQUIRE(type == kFlatSlotDrillPoint || type == kAngledSlotDrillPoint, E_INVALIDARG);
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_.BeginEdit(feature, service));
  return service->Holes().SetHoleDrillPointType(
      *feature, type == kAngledSlotDrillPoint ? kAngledDrillPoint : kFlatDrillPoint);
}

// The angle is shown when the point is angled and the slot does not go through all. An angled
// point on a through-all slot gives VT_EMPTY, as a flat point does.
HRESULT CKxSlotDefinition::get_DrillPointAngle(VARIANT* angle) {
  KX_REQUIRE(angle, E_INVALIDARG);
  SlotDrillPointTypeEnum type = kFlatSlotDrillPoint;
  KX_TRY(get_DrillPointType(&type));
  PartFeatureExtentEnum extent = kThroughAllExtent;
  KX_TRY(get_ExtentType(&extent));
  return GetMeasure(Hole::kDrillPointAngle, angle,
                    type != kFlatSlotDrillPoint && extent != kThroughAllExtent);
}

HRESULT CKxSlotDefinition::put_DrillPointAngle(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxSlotDefinition::get_CounterboreWidth(VARIANT* width) {
  return GetTreatmentMeasure(kCounterboreSlot, Hole::kBoreDiameter, width);
}

HRESULT CKxSlotDefinition::put_CounterboreWidth(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxSlotDefinition::get_CounterboreDepth(VARIANT* depth) {
  return GetTreatmentMeasure(kCounterboreSlot, Hole::kBoreDepth, depth);
}

HRESULT CKxSlotDefinition::put_CounterboreDepth(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxSlotDefinition::get_CountersinkWidth(VARIANT* width) {
  return GetTreatmentMeasure(kCountersinkSlot, Hole::kBoreDiameter, width);
}

HRESULT CKxSlotDefinition::put_CountersinkWidth(VARIANT) {
  return E_NOTIMPL;
}

// A countersink has an angle where the other two treatments have a depth, so this reads a state of
// its own and not kBoreDepth.
HRESULT CKxSlotDefinition::get_CountersinkAngle(VARIANT* angle) {
  return GetTreatmentMeasure(kCountersinkSlot, Hole::kCountersinkAngle, angle);
}

HRESULT CKxSlotDefinition::put_CountersinkAngle(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxSlotDefinition::get_SpotfaceWidth(VARIANT* width) {
  return GetTreatmentMeasure(kSpotfaceSlot, Hole::kBoreDiameter, width);
}

HRESULT CKxSlotDefinition::put_SpotfaceWidth(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxSlotDefinition::get_SpotfaceDepth(VARIANT* depth) {
  return GetTreatmentMeasure(kSpotfaceSlot, Hole::kBoreDepth, depth);
}

HRESULT CKxSlotDefinition::put_SpotfaceDepth(VARIANT) {
  return E_NOTIMPL;
}

// The live placement is a kept child that refers back to this definition. It cannot be replaced
// here; put_PlacementDefinition refuses.
HRESULT CKxSlotDefinition::get_PlacementDefinition(SlotPlacementDefinition** placement) {
  KX_CLEAR_OUT(placement);
  return KxHandOut(placement_.GetOrCreate(*this, owner_), placement);
}

HRESULT CKxSlotDefinition::put_PlacementDefinition(SlotPlacementDefinition*) {
  return E_NOTIMPL;
}

HRESULT CKxSlotDefinition::get_FilletType(SlotEndFilletTypeEnum* type) {
  KX_CLEAR_OUT(type);
  int value = 0;
  KX_TRY(KxReadSlotState(owner_, Hole::kEndFillet, value));
  // The state uses 0 and 3 for the two end fillets, so adding it to the first enum value, as is
  // done for the annotation, would not work. A state of 1 or 2 fails.
  KX_REQUIRE(value == 0 || value == 3, E_FAIL);
  return KxGetValue(value == 0 ? kSlotEndFillet1 : kSlotEndFillet2, type);
}

HRESULT CKxSlotDefinition::put_FilletType(SlotEndFilletTypeEnum type) {
  SlotEndFilletTypeEnum present = kSlotEndFillet1;
  KX_TRY(get_FilletType(&present));
  if (present == type) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_.BeginEdit(feature, service));
  return service->Slots().SetSlotFilletType(*feature, type);
}

// The other treatment getters and CopyTo rest on this answer, so a kind outside the four fails
// here and is not taken as plain.
HRESULT CKxSlotDefinition::get_HoleType(SlotHoleTypeEnum* type) {
  KX_CLEAR_OUT(type);
  RDxHoleTypeEnum kind = {};
  KX_TRY(KxReadSlotState(owner_, Hole::kTreatment, kind));
  switch (kind) {
    case RDxHoleTypeEnum::kPlain:
      return KxGetValue(kPlainSlot, type);
    case RDxHoleTypeEnum::kCountersink:
      return KxGetValue(kCountersinkSlot, type);
    case RDxHoleTypeEnum::kCounterbore:
      return KxGetValue(kCounterboreSlot, type);
    case RDxHoleTypeEnum::kSpotface:
      return KxGetValue(kSpotfaceSlot, type);
    default:
      return E_FAIL;
  }
}

HRESULT CKxSlotDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return owner_.QueryFeature(parent);
}

HRESULT CKxSlotDefinition::get_Sketch(PlanarSketch** sketch) {
  KX_CLEAR_OUT(sketch);
  RDxFeature* feature = nullptr;
  KX_TRY(owner_.GetFeatureToRead(feature));
  // A slot that has this placement state gives no sketch, which is a success with a null result
  // and not a failure.
  if (feature->GetState(Hole::kPlacement)) {
    return S_FALSE;
  }
  const RDxPoint2dSet* points = feature->GetState(Hole::kSketchPoints);
  KX_REQUIRE(points && !points->GetPoints().empty(), E_FAIL);
  // The sketch is found through the first point, so the set must not be empty, and that point must
  // still have geometry lying in a planar sketch.
  const RDxGeometry2* point = points->GetPoints().front().GetGeometry();
  RDxPlanarSketch* planar = point ? point->GetPlanarSketch() : nullptr;
  KX_REQUIRE(planar, E_FAIL);
  // The sketch is given in the context of the owner's occurrence, so that it fits the place from
  // which the client reached the slot.
  return Factory()->GetObjectFromRefInContext(planar, owner_.Occurrence(), KX_IID_AND_OUT(sketch));
}

// The second value goes into one field, boreValue, whatever it measures, and `kind` tells the host
// how to take it. For a counterbore given "10 mm" and "5 mm", 5 mm is the depth; for a countersink
// the same field holds the angle.
HRESULT CKxSlotDefinition::SetShape(RDxHoleTypeEnum kind, const VARIANT& width,
                                    const VARIANT& second) {
  KxHoleShape shape;
  shape.kind = kind;
  KX_TRY(KxReadValueOrText(width, kHostValueRules, shape.boreDiameter));
  KX_TRY(KxReadValueOrText(second, kHostValueRules, shape.boreValue));
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_.BeginEdit(feature, service));
  return service->Holes().SetHoleShape(*feature, shape);
}

HRESULT CKxSlotDefinition::SetCounterbore(VARIANT width, VARIANT depth) {
  return SetShape(RDxHoleTypeEnum::kCounterbore, width, depth);
}

HRESULT CKxSlotDefinition::SetCountersink(VARIANT width, VARIANT angle) {
  return SetShape(RDxHoleTypeEnum::kCountersink, width, angle);
}

HRESULT CKxSlotDefinition::SetSpotface(VARIANT width, VARIANT depth) {
  return SetShape(RDxHoleTypeEnum::kSpotface, width, depth);
}

// The shape is passed with its defaults, so no width, depth or angle goes along with it.
HRESULT CKxSlotDefinition::SetPlain() {
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_.BeginEdit(feature, service));
  return service->Holes().SetHoleShape(*feature, KxHoleShape());
}

HRESULT CKxSlotDefinition::SetDistanceExtent(VARIANT distance,
                                             PartFeatureExtentDirectionEnum direction,
                                             VARIANT drillPointType, VARIANT drillPointAngle) {
  RDxFeature* feature = nullptr;
  // The feature is fetched for reading first, so a slot that cannot be read fails before the
  // arguments are looked at.
  KX_TRY(owner_.GetFeatureToRead(feature));
  KxHoleExtent extent;
  extent.termination = RDxTerminationEnum::kDistance;
  extent.direction = direction;
  KX_TRY(KxReadValueOrText(distance, kHostValueRules, extent.depth));
  KX_TRY(ReadDrillPointKind(drillPointType, extent.drillPointType));
  // The angle is read just for an angled point. Given along with a flat one it is ignored, even if
  // it could not be read.
  if (extent.drillPointType == kAngledDrillPoint) {
    KX_TRY(ReadDrillPointAngle(drillPointAngle, kAngleGivenRules, extent.drillPointAngle));
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_.BeginEdit(feature, service));
  return service->Holes().SetHoleExtent(*feature, extent);
}

HRESULT CKxSlotDefinition::SetThroughAllExtent(PartFeatureExtentDirectionEnum direction) {
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_.BeginEdit(feature, service));
  // The termination keeps the default of KxHoleExtent, which here stands for through all;
  // direction is the one value set.
  KxHoleExtent extent;
  extent.direction = direction;
  return service->Holes().SetHoleExtent(*feature, extent);
}

HRESULT CKxSlotDefinition::SetToExtent(IDispatch* entity, VARIANT_BOOL flag, VARIANT drillPointType,
                                       VARIANT drillPointAngle) {
  RDxFeature* feature = nullptr;
  KX_TRY(owner_.GetFeatureToRead(feature));
  PartFeatureExtentDirectionEnum direction = kDefaultExtentDirection;
  // The caller gives no direction here, yet the host takes the extent as a whole, so the slot's
  // present direction is put in. Left out, a reversed slot could turn back to the default
  // direction.
  KX_TRY(get_Direction(&direction));
  KxHoleExtent extent;
  extent.termination = RDxTerminationEnum::kTo;
  extent.direction = direction;
  extent.flag = flag != VARIANT_FALSE;
  // The entity must be shown to be a face or plane before it is resolved into the extent's end,
  // which is done relative to the feature read above.
  KX_TRY(KxRequireFaceOrPlane(entity, L"entity", E_FAIL, E_FAIL));
  KX_TRY(KxReadFaceOrPlaneEnd(feature, entity, extent.to));
  KX_TRY(ReadDrillPointKind(drillPointType, extent.drillPointType));
  if (extent.drillPointType == kAngledDrillPoint) {
    KX_TRY(ReadDrillPointAngle(drillPointAngle, kAngleAsTextOrNumberRules, extent.drillPointAngle));
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_.BeginEdit(feature, service));
  return service->Holes().SetHoleExtent(*feature, extent);
}

/*
 * Implements SweepDefinition twice: once over values held in memory for a client, and once over a
 * sweep feature of the model. The in-memory one mostly stores what it is given, and GetInputs
 * later checks those values together and turns them into the inputs a sweep is made of. The
 * feature's one keeps no values here: getters read through its owner, and setters that change the
 * sweep's geometry or angles open an edit with BeginSweepEdit and pass the new value to the sweep
 * operations it yields. Copy joins the two by reading a feature through its own getters and
 * filling a new in-memory definition.
 */
#include "features/swept/sweep/sweep_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/occurrences.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "featsvc/swept/sweep_operations.h"
#include "features/base/body_inputs.h"
#include "features/base/feature_participants.h"
#include "features/base/required_inputs.h"
#include "features/hub/part_features.h"
#include "features/swept/path/path.h"
#include "features/swept/sweep/sweep_definitions.h"
#include "features/swept/sweep/sweep_feature.h"
#include "features/swept/sweep/sweep_features.h"
#include "features/swept/sweep/sweep_inputs.h"
#include "idl/collections.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch/profiles.h"
#include "parameters/parameter_object.h"
#include "platform/atl/com_bstr.h"

namespace {

// Text wins over the number: an angle with non-empty text goes out as a string, any other as a
// double. The value is built in a local and detached, so the caller owns what it receives and must
// clear it.
HRESULT GiveAngle(const KxTransientAngle& angle, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  CComVariant value;
  if (angle.text.empty()) {
    value = angle.value;
  } else {
    value = angle.text.c_str();
  }
  return value.Detach(result);
}

// Holding nothing is no failure: the result is S_OK with a null pointer, so a caller has to test
// the pointer as well as the HRESULT.
HRESULT GiveObject(IDispatch* object, IDispatch** result) {
  KX_CLEAR_OUT(result);
  return object ? KxHandOut(object, result) : S_OK;
}

// The bodies of the part behind the references, as a client's collection.
HRESULT MakeBodies(CCalvoraPvtFactory& factory, const std::vector<RSeFatTransactedRef>& bodies,
                   ObjectCollection** result) {
  return factory.MakeCollectionFromRefs(bodies, nullptr, KX_IID_AND_OUT(result));
}

// Public scaling codes are the internal ones shifted by kXSweepScaling: internal 0 gives
// kXSweepScaling itself and internal 2 gives kXSweepScaling + 2. This holds only while both
// enumerations keep the same order without gaps.
LONG ScaleCode(RDxSweepScaleEnum scale) {
  return kXSweepScaling + static_cast<LONG>(scale);
}

}  // namespace

// A client's definition.

CKxTransientSweepDefinition::CKxTransientSweepDefinition(CKxSweepFeatures& owner, LONG type,
                                                         RDxProfile& profile, KxPathLoop path,
                                                         LONG operation)
    : KxAutomation(owner),
      type_(type),
      profile_(&profile),
      path_(std::move(path)),
      operation_(operation) {}

// A definition in memory belongs to no feature yet, so it succeeds with a null parent, where the
// feature's definition hands out its sweep.
HRESULT CKxTransientSweepDefinition::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxTransientSweepDefinition::get_ParticipatingSolids(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  // The held references are of another type than MakeBodies takes, so they are converted one by
  // one into a temporary list.
  std::vector<RSeFatTransactedRef> bodies(bodies_.begin(), bodies_.end());
  return MakeBodies(*Factory(), bodies, result);
}

// Bodies add up over calls; those read before a refused one stay.
HRESULT CKxTransientSweepDefinition::put_ParticipatingSolids(ObjectCollection* bodies) {
  return KxAppendGivenBodies(Factory(), bodies, bodies_, L"ParticipatingSolids");
}

HRESULT CKxTransientSweepDefinition::get_AffectedOccurrences(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->MakeObjectCollection(occurrences_, KX_IID_AND_OUT(result));
}

// Each call names them anew: the held ones go first, so one that fails leaves those taken before
// its first item that is no occurrence.
HRESULT CKxTransientSweepDefinition::put_AffectedOccurrences(ObjectCollection* occurrences) {
  // Paths and occurrences are filled by the same call so that the two lists describe the same
  // items; change them together.
  return KxGetOccurrencePaths(occurrences, occurrencePaths_, occurrences_,
                              KxNotAnOccurrence::kInvalidArgument);
}

// Only a feature's definition can be copied. The result is still cleared first, so the caller
// never sees a stale pointer beside the error.
HRESULT CKxTransientSweepDefinition::Copy(SweepDefinition** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

// Both results are cleared before either is filled, so a failure on the points leaves the
// directions null rather than undefined.
HRESULT CKxTransientSweepDefinition::GetTwistPoints(IDispatch** points, IDispatch** directions) {
  KX_CLEAR_OUT(points);
  KX_CLEAR_OUT(directions);
  KX_TRY(GiveObject(twistPoints_, points));
  return GiveObject(twistDirections_, directions);
}

// Nothing is checked here, and either pointer may be null. The collections are kept as objects and
// read only in GetInputs, so what a client changes in them before then still counts.
HRESULT CKxTransientSweepDefinition::SetTwistPoints(IDispatch* points, IDispatch* directions) {
  twistPoints_ = points;
  twistDirections_ = directions;
  return S_OK;
}

HRESULT CKxTransientSweepDefinition::get_GuideRail(IDispatch** result) {
  return GiveObject(guideRail_, result);
}

HRESULT CKxTransientSweepDefinition::put_GuideRail(IDispatch* rail) {
  // Null is refused here, unlike in put_GuideSurface. Whether the object can serve as a rail is
  // found out only in GetInputs, and only for the guide rail type.
  KX_REQUIRE(rail, E_INVALIDARG);
  guideRail_ = rail;
  return S_OK;
}

HRESULT CKxTransientSweepDefinition::get_GuideSurface(IDispatch** result) {
  return GiveObject(guideSurface_, result);
}

HRESULT CKxTransientSweepDefinition::put_GuideSurface(IDispatch* surfaces) {
  // Null is accepted and clears the surface. Copy depends on this, since it passes null for each
  // sweep type without a guide surface.
  guideSurface_ = surfaces;
  return S_OK;
}

HRESULT CKxTransientSweepDefinition::get_Operation(FeatureOperationEnum* operation) {
  return KxGetValue(static_cast<FeatureOperationEnum>(operation_), operation);
}

HRESULT CKxTransientSweepDefinition::put_Operation(FeatureOperationEnum operation) {
  operation_ = operation;
  return S_OK;
}

HRESULT CKxTransientSweepDefinition::get_Path(Path** result) {
  return KxGetHeldPath(path_, result);
}

HRESULT CKxTransientSweepDefinition::put_Path(IDispatch* path) {
  return KxSetHeldPath(Factory(), path, path_);
}

HRESULT CKxTransientSweepDefinition::get_Profile(Profile** result) {
  KX_CLEAR_OUT(result);
  // The held reference turns null once the profile is deleted from the model, so it has to be
  // tested on each use.
  KX_REQUIRE(profile_, E_FAIL);
  return Factory()->GetObjectFromRef(profile_, KX_IID_AND_OUT(result));
}

// What is no closed profile is refused, and the one held stays.
HRESULT CKxTransientSweepDefinition::put_Profile(IDispatch* profile) {
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"Profile", KxArgumentFault::kNotGiven));
  RDxProfile* closed = nullptr;
  KX_TRY(KxReadSweepProfileOrFail(Factory(), profile, closed, L"Profile"));
  profile_ = closed;
  return S_OK;
}

HRESULT CKxTransientSweepDefinition::get_Orientation(SweepProfileOrientationEnum* orientation) {
  return KxGetValue(static_cast<SweepProfileOrientationEnum>(orientation_), orientation);
}

HRESULT CKxTransientSweepDefinition::put_Orientation(SweepProfileOrientationEnum orientation) {
  orientation_ = orientation;
  return S_OK;
}

HRESULT CKxTransientSweepDefinition::get_ScaleMode(SweepProfileScalingEnum* scaling) {
  return KxGetValue(static_cast<SweepProfileScalingEnum>(scale_), scaling);
}

HRESULT CKxTransientSweepDefinition::put_ScaleMode(SweepProfileScalingEnum scaling) {
  scale_ = scaling;
  return S_OK;
}

HRESULT CKxTransientSweepDefinition::get_SweepType(SweepDefinitionTypeEnum* type) {
  return KxGetValue(static_cast<SweepDefinitionTypeEnum>(type_), type);
}

HRESULT CKxTransientSweepDefinition::put_SweepType(SweepDefinitionTypeEnum type) {
  // Changing the type drops none of the held rail, surface or twists. GetInputs reads just those
  // the final type needs, so a client may set the type and its extra inputs in any order.
  type_ = type;
  return S_OK;
}

HRESULT CKxTransientSweepDefinition::get_TaperAngle(VARIANT* angle) {
  return GiveAngle(taper_, angle);
}

HRESULT CKxTransientSweepDefinition::put_TaperAngle(VARIANT angle) {
  return SetAngle(angle, taper_);
}

HRESULT CKxTransientSweepDefinition::get_TwistAngle(VARIANT* angle) {
  return GiveAngle(twist_, angle);
}

HRESULT CKxTransientSweepDefinition::put_TwistAngle(VARIANT angle) {
  return SetAngle(angle, twist_);
}

// A value that is refused leaves the angle as it was.
HRESULT CKxTransientSweepDefinition::SetAngle(const VARIANT& value, KxTransientAngle& angle) {
  std::wstring text;
  double number = 0;
  bool isText = false;
  KX_TRY(KxVariantToExpression(Factory(), value, RDxUnitKind::kAngle, text, number, isText));
  // Empty text is what marks a plain number, so the text is dropped unless the value was given as
  // text. A double of 0.5 is held as {"", 0.5} and read back as 0.5; a value given as text is held
  // with its text and read back as that text.
  angle = isText ? KxTransientAngle{text, number} : KxTransientAngle{{}, number};
  return S_OK;
}

// Judges the held values together, because the setters accept them singly and in any order. On
// failure `inputs` may be partly filled and must not be used.
HRESULT CKxTransientSweepDefinition::GetInputs(const CCalvoraPvtFactory* factory,
                                               KxSweepInputs& inputs, KxPathLoop& rail) const {
  // Profile and path may have been deleted since they were given. This test comes first because
  // the path is dereferenced again below without another check.
  KX_REQUIRE(profile_ && path_.loop && path_.path && path_.path->GetLoop3(),
             KxFailByOwnRule(*this, E_FAIL, L"the definition's profile or path is deleted"));
  // Translates the public type into the internal one and reads only the extra inputs of that type.
  // A rail left over from an earlier choice of type, for example, is neither resolved nor able to
  // cause a refusal.
  switch (type_) {
    case kPathSweepDefinition:
      inputs.type = RDxSweepTypeEnum::kPath;
      break;
    case kPathAndGuideRailSweepDefinition:
      inputs.type = RDxSweepTypeEnum::kPathAndGuideRail;
      // The rail is read into the caller's object rather than a local, so what it holds outlasts
      // this call together with `inputs`.
      KX_TRY(KxReadSweepRail(factory, guideRail_, rail, L"GuideRail"));
      inputs.guideRail = rail.loop;
      break;
    case kPathAndGuideSurfaceSweepDefinition: {
      inputs.type = RDxSweepTypeEnum::kPathAndGuideSurface;
      KxGuideSurface surface;
      KX_TRY(KxResolveSweepInputs(guideSurface_, surface));
      inputs.guidePlane = surface.plane;
      inputs.guideFaces = std::move(surface.faces);
      break;
    }
    case kPathAndSectionTwistsSweepDefinition: {
      inputs.type = RDxSweepTypeEnum::kPathAndSectionTwists;
      KxSectionTwists twists;
      KX_TRY(KxReadSectionTwists(twistPoints_, twistDirections_, true, twists));
      inputs.twistPoints = std::move(twists.points);
      inputs.twistDirections = std::move(twists.directions);
      break;
    }
    // put_SweepType stores any code, so an unknown one is first noticed here.
    default:
      return KxRefuseArgument(E_FAIL, L"SweepType", KxArgumentFault::kUnknownCode);
  }
  inputs.profile = profile_;
  inputs.path = path_.path->GetLoop3();
  inputs.operation = operation_;
  // A definition in memory keeps any code it is given; a sweep is made of known ones alone, as
  // on every other road.
  KX_TRY(KxRequireSweepOrientation(orientation_, L"Orientation"));
  KX_TRY(KxRequireSweepScaling(scale_, L"ScaleMode"));
  inputs.orientation = orientation_;
  inputs.scale = scale_;
  // The order is number, then text, the reverse of KxTransientAngle, which is built as text, then
  // number.
  inputs.taper = {taper_.value, taper_.text};
  inputs.twist = {twist_.value, twist_.text};
  return S_OK;
}

// Writes the fields directly instead of through the setters, since the rail is null for sweeps
// without one and put_GuideRail would refuse that.
void CKxTransientSweepDefinition::SetCopiedValues(const KxTransientAngle& taper,
                                                  const KxTransientAngle& twist, IDispatch* rail,
                                                  LONG scale, LONG orientation) {
  taper_ = taper;
  twist_ = twist;
  guideRail_ = rail;
  scale_ = scale;
  orientation_ = orientation;
}

// A feature's definition.

CKxSweepDefinition::CKxSweepDefinition(KxSweepOwner& owner) : KxAutomation(owner.SweepObject()) {}

// The constructor hands the base class the sweep object, so that object must itself be a
// KxSweepOwner. The cast is to a reference: a wrong owner throws std::bad_cast instead of giving
// null.
KxSweepOwner& CKxSweepDefinition::Owner() const {
  return dynamic_cast<KxSweepOwner&>(OwnerAs<CKxPartFeatureBase>());
}

// Finds the feature anew on each call, so a sweep deleted in the meantime is reported rather than
// used. The template check keeps the RDxSweep slots from being read off a feature of another kind.
HRESULT CKxSweepDefinition::GetSweep(RDxFeature*& sweep) const {
  KX_TRY(Owner().SweepObject().GetFeature(sweep));
  KX_REQUIRE(sweep->GetTemplateGUID() == RDxSweep::g_guid, E_FAIL);
  return S_OK;
}

HRESULT CKxSweepDefinition::get_Parent(IDispatch** result) {
  return KxHandOut(&Owner().SweepObject(), result);
}

HRESULT CKxSweepDefinition::get_ParticipatingSolids(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  // An assembly's sweep cuts occurrences, not the bodies of its own document.
  KX_REQUIRE(!Owner().SweepObject().IsAssemblyFeature(), E_NOTIMPL);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  const RDxBodies bodies = sweep->GetAffectedBodies();
  return MakeBodies(*Factory(), {bodies.begin(), bodies.end()}, result);
}

HRESULT CKxSweepDefinition::put_ParticipatingSolids(ObjectCollection* bodies) {
  return Owner().SweepObject().SetAffectedBodies(bodies);
}

HRESULT CKxSweepDefinition::get_AffectedOccurrences(ObjectCollection** result) {
  return KxGetAffectedOccurrences(Owner().SweepObject(), result);
}

HRESULT CKxSweepDefinition::put_AffectedOccurrences(ObjectCollection* occurrences) {
  return KxSetAffectedOccurrences(Owner().SweepObject(), occurrences);
}

// Reads the feature through the same getters a client uses, then resolves profile and path back to
// model objects, which the in-memory definition holds. The first thing that cannot be read ends
// the copy with no result.
HRESULT CKxSweepDefinition::Copy(SweepDefinition** result) {
  KX_CLEAR_OUT(result);
  CComPtr<Profile> profile;
  KX_TRY(get_Profile(&profile));
  RDxProfile* closed = nullptr;
  KX_TRY(KxReadSweepProfileOrFail(Factory(), profile, closed));
  FeatureOperationEnum operation = {};
  KX_TRY(get_Operation(&operation));
  CComPtr<Path> path;
  KxPathLoop loop;
  // Any failure to get the path is reported as E_FAIL, whatever code the getter gave.
  KX_REQUIRE(SUCCEEDED(get_Path(&path)), E_FAIL);
  // The path's sketch is already in use by this very sweep, so a used sketch must not be refused
  // here.
  KX_TRY(KxPathReadOrFail(KxResolvePathLoop(path, {.refuseUsedSketch = false}, loop)));
  SweepDefinitionTypeEnum type = kPathSweepDefinition;
  KX_REQUIRE(SUCCEEDED(get_SweepType(&type)), E_FAIL);
  SweepProfileOrientationEnum orientation = {};
  KX_TRY(get_Orientation(&orientation));

  KxTransientAngle taper;
  KxTransientAngle twist;
  CComPtr<IDispatch> rail;
  CComPtr<IDispatch> surface;
  CComPtr<IDispatch> points;
  CComPtr<IDispatch> directions;
  SweepProfileScalingEnum scaling = kXSweepScaling;
  // Only what the type really has is read, because the getters fail on a missing value and would
  // fail the whole copy. The rest keeps its defaults: a path sweep is copied with kXSweepScaling
  // and no rail, a guide rail sweep with default angles.
  switch (type) {
    case kPathSweepDefinition:
      KX_TRY(ReadAngle(RDxSweep::kTaper, taper));
      KX_TRY(ReadAngle(RDxSweep::kTwist, twist));
      break;
    case kPathAndSectionTwistsSweepDefinition:
      KX_TRY(ReadAngle(RDxSweep::kTaper, taper));
      KX_TRY(ReadAngle(RDxSweep::kTwist, twist));
      KX_TRY(GetTwistPoints(&points, &directions));
      break;
    case kPathAndGuideRailSweepDefinition:
      KX_TRY(get_GuideRail(&rail));
      KX_TRY(get_ScaleMode(&scaling));
      break;
    case kPathAndGuideSurfaceSweepDefinition:
      KX_TRY(get_GuideSurface(&surface));
      break;
    default:
      return E_FAIL;
  }
  // The copy is owned by the collection of sweeps, not by this feature, so it stands as a new
  // definition from which another sweep can be added.
  const CComPtr<CKxSweepFeatures> sweeps = Owner().SweepCollection();
  KX_REQUIRE(sweeps, E_OUTOFMEMORY);
  const CComPtr<CKxTransientSweepDefinition> copy =
      KxNew<CKxTransientSweepDefinition>(*sweeps, type, *closed, std::move(loop), operation);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  copy->SetCopiedValues(taper, twist, rail, scaling, orientation);
  // Surface, points and directions are null unless the type's case above filled them; both setters
  // take null.
  KX_TRY(copy->put_GuideSurface(surface));
  KX_TRY(copy->SetTwistPoints(points, directions));
  return KxHandOut(copy, result);
}

HRESULT CKxSweepDefinition::GetTwistPoints(IDispatch** points, IDispatch** directions) {
  KX_CLEAR_OUT(points);
  KX_CLEAR_OUT(directions);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  // The other types have no section twists to give. A sweep with no stored type fails here too, as
  // an empty optional equals no value.
  KX_REQUIRE(sweep->GetValue(RDxSweep::kSweepType) == RDxSweepTypeEnum::kPathAndSectionTwists,
             E_FAIL);
  CComPtr<ObjectCollection> found;
  CComPtr<ObjectCollection> turns;
  KX_TRY(KxGetSectionTwistObjects(Owner(), *sweep, &found, &turns));
  KX_TRY(KxHandOut(found, points));
  return KxHandOut(turns, directions);
}

HRESULT CKxSweepDefinition::SetTwistPoints(IDispatch* points, IDispatch* directions) {
  return KxSetSectionTwists(Owner(), points, directions);
}

HRESULT CKxSweepDefinition::get_GuideRail(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  RSeIDed* rail = KxGetSweepRailChain(*sweep);
  // A sweep without a guide rail gives E_FAIL, not a null success as the definition in memory
  // does.
  KX_REQUIRE(rail, E_FAIL);
  return Owner().GetPathObject(rail, KX_IID_AND_OUT(result));
}

HRESULT CKxSweepDefinition::put_GuideRail(IDispatch* rail) {
  KX_REQUIRE(rail, E_INVALIDARG);
  // The sweep first: one of a closed document says so before the rail is judged.
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  KxPathLoop loop;
  KX_TRY(KxRequirePathOfDocument(Factory(), rail));
  KX_TRY(KxPathReadOrFail(KxResolvePathLoop(rail, {.refuseUsedSketch = false}, loop)));
  // Rail and scaling are set by one operation, so the present scaling is read first to carry it
  // over. A sweep whose scaling cannot be read, such as one with none stored, gets kXSweepScaling.
  SweepProfileScalingEnum scaling = kXSweepScaling;
  if (FAILED(get_ScaleMode(&scaling))) {
    scaling = kXSweepScaling;
  }
  return operations->SetSweepGuideRail(*sweep, *loop.loop, scaling);
}

HRESULT CKxSweepDefinition::get_GuideSurface(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  return KxGetGuideSurfaceObject(Owner(), *sweep, result);
}

HRESULT CKxSweepDefinition::put_GuideSurface(IDispatch* surfaces) {
  KxGuideSurface surface;
  // The argument is resolved before the edit begins, so a refused surface never starts one.
  KX_TRY(KxResolveSweepInputs(surfaces, surface, L"GuideSurface"));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSweepGuideSurface(*sweep, surface.faces, surface.plane);
}

HRESULT CKxSweepDefinition::get_Operation(FeatureOperationEnum* operation) {
  // Operation, path and profile are read through the feature's own members, so the feature and its
  // definition give the same answers.
  return Owner().SweepMembers().get_Operation(operation);
}

HRESULT CKxSweepDefinition::put_Operation(FeatureOperationEnum operation) {
  return Owner().SweepMembers().put_Operation(operation);
}

HRESULT CKxSweepDefinition::get_Path(Path** result) {
  return Owner().SweepMembers().get_Path(result);
}

HRESULT CKxSweepDefinition::put_Path(IDispatch* path) {
  KxPathLoop loop;
  // Tested first because the factory is also passed on as the document in the options below.
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(KxResolvePathLoop(
      path,
      {.refuseUsedSketch = false, .notAPath = E_FAIL, .document = Factory(), .argument = L"Path"},
      loop));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSweepPath(*sweep, *loop.loop);
}

HRESULT CKxSweepDefinition::get_Profile(Profile** result) {
  return Owner().SweepMembers().get_Profile(result);
}

HRESULT CKxSweepDefinition::put_Profile(IDispatch* profile) {
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  // The order of the tests matters: only an object that answers this interface is asked for its
  // model node, and a null node then means that what it stood for is gone.
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(profile),
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind, L"a profile"));
  RSeIDed* node = KxGetInternalObject(profile);
  KX_REQUIRE(node, KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kGone));
  // The operation is passed along with the new profile, so the present one is read before the edit
  // and stays in force.
  FeatureOperationEnum operation = {};
  KX_TRY(get_Operation(&operation));
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSweepProfile(*sweep, node, operation);
}

HRESULT CKxSweepDefinition::get_Orientation(SweepProfileOrientationEnum* orientation) {
  KX_REQUIRE(orientation, E_INVALIDARG);
  *orientation = kNormalToPathSweepOrientation;
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  // A missing orientation is treated as kDirection, which has no public code here and ends in
  // E_FAIL. The result then still holds kNormalToPathSweepOrientation, so callers must go by the
  // HRESULT.
  switch (sweep->GetValue(RDxSweep::kOrientation).value_or(RDxSweepOrientEnum::kDirection)) {
    case RDxSweepOrientEnum::kNormalToPath:
      return S_OK;
    case RDxSweepOrientEnum::kParallel:
      *orientation = kParallelToOriginalProfileSweepOrientation;
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT CKxSweepDefinition::put_Orientation(SweepProfileOrientationEnum orientation) {
  SweepProfileOrientationEnum present = {};
  KX_REQUIRE(SUCCEEDED(get_Orientation(&present)), E_FAIL);
  // Setting the value already in place succeeds without opening an edit.
  if (present == orientation) {
    return S_OK;
  }
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSweepOrientation(*sweep, orientation);
}

// Internal 0 and 1 are scalings of their own, so a set value reads back as it was set.
HRESULT CKxSweepDefinition::get_ScaleMode(SweepProfileScalingEnum* scaling) {
  KX_REQUIRE(scaling, E_INVALIDARG);
  *scaling = kXSweepScaling;
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  const std::optional<RDxSweepScaleEnum> stored = sweep->GetValue(RDxSweep::kScale);
  // Public codes exist for internal 0 to 2 only. A stored 1 comes out as kXSweepScaling + 1, while
  // 3 or a missing value is E_FAIL.
  KX_REQUIRE(stored && static_cast<int>(*stored) <= 2, E_FAIL);
  *scaling = static_cast<SweepProfileScalingEnum>(ScaleCode(*stored));
  return S_OK;
}

HRESULT CKxSweepDefinition::put_ScaleMode(SweepProfileScalingEnum scaling) {
  SweepProfileScalingEnum present = {};
  // The present scaling must be readable, so a sweep that stores none is refused here;
  // put_GuideRail is where it would get one.
  KX_REQUIRE(SUCCEEDED(get_ScaleMode(&present)), E_FAIL);
  if (present == scaling) {
    return S_OK;
  }
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSweepScaleMode(*sweep, scaling);
}

HRESULT CKxSweepDefinition::get_SweepType(SweepDefinitionTypeEnum* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  *type = kPathSweepDefinition;
  // The feature and its definition number the types in the same order from different bases. The
  // distance from kPathSweepType is added to kPathSweepDefinition, so a code two above the first
  // comes out two above the second.
  LONG code = 0;
  KX_TRY(Owner().GetSweepTypeCode(code));
  *type = static_cast<SweepDefinitionTypeEnum>(kPathSweepDefinition + (code - kPathSweepType));
  return S_OK;
}

// Gives the live parameter object, so a client can follow or change it, where the definition in
// memory gives a plain number or text.
HRESULT CKxSweepDefinition::GetAngle(RDxStateSlot<RDxReal> slot, VARIANT* angle) {
  KX_REQUIRE(angle, E_INVALIDARG);
  // The result is set up as the COM mark for a missing argument before anything can fail, so on
  // failure the client holds a valid VARIANT that owns nothing. Its former content is overwritten,
  // not released.
  VariantInit(angle);
  angle->vt = VT_ERROR;
  angle->scode = DISP_E_PARAMNOTFOUND;
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  RDxReal* real = sweep->GetState(slot);
  KX_REQUIRE(real, E_FAIL);
  CComPtr<IDispatch> parameter;
  KX_TRY(KxGetParameterObject(*Factory(), real, IidOf<IDispatch>(),
                              reinterpret_cast<void**>(&parameter)));
  // The kind changes only once the parameter is in hand. Detach passes its reference to the
  // VARIANT, and the client releases it by clearing that.
  angle->vt = VT_DISPATCH;
  angle->pdispVal = parameter.Detach();
  return S_OK;
}

// Takes the parameter's expression as well as its value, so a copy keeps an angle as it was
// written and not just the number it came to.
HRESULT CKxSweepDefinition::ReadAngle(RDxStateSlot<RDxReal> slot, KxTransientAngle& angle) {
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  RDxReal* real = sweep->GetState(slot);
  KX_REQUIRE(real, E_FAIL);
  CComPtr<Parameter> parameter;
  KX_TRY(KxGetParameterObject(*Factory(), real, &parameter));
  CComBSTR text;
  KX_TRY(parameter->get_Expression(&text));
  // The expression may come back as a null string, from which no std::wstring may be built. It
  // becomes empty text, and the angle then counts as a plain number.
  angle = {text ? std::wstring(text) : std::wstring(), real->GetValue()};
  return S_OK;
}

HRESULT CKxSweepDefinition::SetAngle(RDxStateSlot<RDxReal> slot, const VARIANT& angle) {
  std::wstring text;
  double number = 0;
  bool isText = false;
  // The value is parsed before the edit begins, so one that is refused leaves the feature
  // untouched.
  KX_TRY(KxVariantToExpression(Factory(), angle, RDxUnitKind::kAngle, text, number, isText));
  const KxFeatureValue value = {number, isText ? text : std::wstring()};
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  // Slots are told apart by position, and whatever is not the taper is taken for the twist. That
  // fits the two callers below; a third angle would need its own branch.
  return slot.position == RDxSweep::kTaper.position ? operations->SetSweepTaperAngle(*sweep, value)
                                                    : operations->SetSweepTwistAngle(*sweep, value);
}

HRESULT CKxSweepDefinition::get_TaperAngle(VARIANT* angle) {
  return GetAngle(RDxSweep::kTaper, angle);
}

HRESULT CKxSweepDefinition::put_TaperAngle(VARIANT angle) {
  return SetAngle(RDxSweep::kTaper, angle);
}

HRESULT CKxSweepDefinition::get_TwistAngle(VARIANT* angle) {
  return GetAngle(RDxSweep::kTwist, angle);
}

HRESULT CKxSweepDefinition::put_TwistAngle(VARIANT angle) {
  return SetAngle(RDxSweep::kTwist, angle);
}

HRESULT CKxSweepDefinition::put_SweepType(SweepDefinitionTypeEnum) {
  // The type of an existing sweep cannot be set directly; it is chosen on a definition in memory
  // before the sweep is made.
  return E_NOTIMPL;
}

/*
 * Answers for the definitions of a sweep's own kind by going back to the owning feature at each
 * call, so a value read once is not reused later. Getters of a sweep's values pass through
 * GetSweep, which refuses a feature that is not a sweep of the definition's kind, and then turn
 * its states into client objects or enumerators. Setters either open an edit with BeginSweepEdit
 * and call the sweep operations, or hand on to the feature's own members, some after reading back
 * a present value that has to go along.
 */
#include "features/swept/sweep/sweep_definitions.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "featsvc/swept/sweep_operations.h"
#include "features/base/required_inputs.h"
#include "features/hub/part_features.h"
#include "features/swept/sweep/sweep_feature.h"
#include "features/swept/sweep/sweep_inputs.h"
#include "idl/collections.h"
#include "idl/enumerators.h"
#include "parameters/parameter_object.h"

template <class Interface>
HRESULT KxSweepKindDefinition<Interface>::get_Parent(SweepFeature** result) {
  return KxHandOut(&Owner().SweepObject(), result);
}

// A client may still hold a definition after its sweep has changed type, so the kind is compared
// again at each call. A sweep with no stored type matches no kind and fails as well.
template <class Interface>
HRESULT KxSweepKindDefinition<Interface>::GetSweep(RDxFeature*& sweep) const {
  KX_TRY(Owner().SweepObject().GetFeature(sweep));
  KX_REQUIRE(sweep->GetTemplateGUID() == RDxSweep::g_guid, E_FAIL);
  KX_REQUIRE(sweep->GetValue(RDxSweep::kSweepType) == Describes(), E_FAIL);
  return S_OK;
}

template <class Interface>
HRESULT KxSweepKindDefinition<Interface>::GetTaperAngleOfKind(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  // This asks whether an orientation is stored at all, not which one it is. Either orientation
  // passes, and a sweep without the state fails before its taper is looked up.
  KX_REQUIRE(sweep->GetValue(RDxSweep::kOrientation), E_FAIL);
  RDxReal* taper = sweep->GetState(RDxSweep::kTaper);
  KX_REQUIRE(taper, E_FAIL);
  return KxGetParameterObject(*this->Factory(), taper, result);
}

template <class Interface>
HRESULT KxSweepKindDefinition<Interface>::GetOrientationOfKind(
    SweepProfileOrientationEnum* orientation) const {
  KX_REQUIRE(orientation, E_INVALIDARG);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  // A missing orientation is read as kDirection, which has no case below, so both a sweep without
  // the state and one stored as kDirection end in E_FAIL.
  switch (sweep->GetValue(RDxSweep::kOrientation).value_or(RDxSweepOrientEnum::kDirection)) {
    case RDxSweepOrientEnum::kNormalToPath:
      *orientation = kNormalToPathSweepOrientation;
      return S_OK;
    case RDxSweepOrientEnum::kParallel:
      *orientation = kParallelToOriginalProfileSweepOrientation;
      return S_OK;
    default:
      return E_FAIL;
  }
}

// The member bodies stand in this source and the header only declares them, so each interface
// needs its instantiation here. A new kind of definition without such a line would fail to link.
template class KxSweepKindDefinition<PathSweepDef>;
template class KxSweepKindDefinition<PathAndGuideRailSweepDef>;
template class KxSweepKindDefinition<PathAndGuideSurfaceSweepDef>;
template class KxSweepKindDefinition<PathAndSectionTwistsSweepDef>;

HRESULT KxGetSectionTwistObjects(KxSweepOwner& owner, const RDxFeature& sweep,
                                 ObjectCollection** points, ObjectCollection** directions) {
  KX_CLEAR_OUT(points);
  KX_CLEAR_OUT(directions);
  const RDxPointDirStateSet* twists = sweep.GetState(RDxSweep::kTwistPoints);
  KX_REQUIRE(twists, E_FAIL);
  const std::vector<RDxNode*> found = twists->GetTwistPoints();
  const std::vector<ZmGeVector3d>& turns = twists->GetTwistDirs();
  // The counts are compared before repeated points are dropped, since each stored direction
  // belongs to the stored point at the same index.
  KX_REQUIRE(!found.empty() && turns.size() == found.size(), E_FAIL);
  CCalvoraPvtFactory* factory = owner.SweepObject().Factory();
  KX_REQUIRE(factory, E_FAIL);
  std::vector<RSeFatTransactedRef> refs;
  for (RDxNode* point : found) {
    // Keeps the first appearance of a point and the order of the rest. Stored points A, B, A with
    // three directions give a collection of two points beside one of three vectors, so a client
    // cannot pair the two by index when a point repeats.
    if (std::ranges::find(refs, RSeFatTransactedRef(point)) == refs.end()) {
      refs.emplace_back(point);
    }
  }
  // Both collections are built in local pointers and detached together at the end. If the second
  // one fails, the first is released and both results stay null.
  CComPtr<ObjectCollection> pointObjects;
  KX_TRY(factory->MakeCollectionFromRefs(refs, nullptr, KX_IID_AND_OUT(&pointObjects)));
  std::vector<CComPtr<IUnknown>> vectors;
  for (const ZmGeVector3d& turn : turns) {
    KX_TRY(KxMakeTransient(factory, turn, &vectors.emplace_back()));
  }
  CComPtr<ObjectCollection> vectorObjects;
  KX_TRY(factory->MakeObjectCollection(vectors, KX_IID_AND_OUT(&vectorObjects)));
  *points = pointObjects.Detach();
  *directions = vectorObjects.Detach();
  return S_OK;
}

HRESULT KxSetSectionTwists(KxSweepOwner& owner, IDispatch* points, IDispatch* directions) {
  KX_TRY(KxRequireGivenInputs({{points, L"points"}, {directions, L"directions"}}));
  RDxFeature* sweep = nullptr;
  KX_TRY(owner.SweepObject().GetFeature(sweep));
  // The kind is checked here because the function is given an owner and not a definition, so
  // GetSweep has not vouched for the feature.
  KX_REQUIRE(sweep->GetTemplateGUID() == RDxSweep::g_guid &&
                 sweep->GetValue(RDxSweep::kSweepType) == RDxSweepTypeEnum::kPathAndSectionTwists,
             E_FAIL);
  KxSectionTwists twists;
  // The client's collections are read before the edit begins, so unreadable twists are refused
  // with the feature untouched.
  KX_TRY(KxReadSectionTwists(points, directions, false, twists));
  IKxSweepOperations* operations = nullptr;
  KX_TRY(owner.BeginSweepEdit(sweep, operations));
  return operations->SetSweepTwistPoints(*sweep, twists.points, twists.directions);
}

HRESULT KxGetGuideSurfaceObject(KxSweepOwner& owner, const RDxFeature& sweep, IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxPlane* plane = sweep.GetState(RDxSweep::kGuidePlane);
  const RDxFaceSet* faces = sweep.GetState(RDxSweep::kGuideFaces);
  KX_REQUIRE(plane || faces, E_FAIL);
  CCalvoraPvtFactory* factory = owner.SweepObject().Factory();
  KX_REQUIRE(factory, E_FAIL);
  // A work plane goes before faces: when the plane state is present, the faces are not looked at.
  if (plane) {
    return factory->GetObjectFromRefInContext(plane, owner.SweepObject().Occurrence(),
                                              KX_IID_AND_OUT(result));
  }
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory->GetObjectFactory(objects));
  const std::vector<MIxFACE> found = faces->GetFaces();
  KX_REQUIRE(!found.empty(), E_FAIL);
  // A set without faces has failed above, but one null face among several gives S_OK and a null
  // result instead of a shorter list. With three faces of which one is gone, the caller gets
  // nothing, so it must test the pointer and not just the HRESULT.
  if (std::ranges::any_of(found, [](const MIxFACE& face) { return !face; })) {
    return S_OK;
  }
  const std::vector<MIxENTITY> entities(found.begin(), found.end());
  return objects->ListFromEntities(entities, owner.SweepObject().Occurrence(), IidOf<Faces>(),
                                   reinterpret_cast<void**>(result));
}

// Only the orientation normal to the path takes a taper, which it keeps; the others go with none.
HRESULT CKxPathSweepDef::put_ProfileOrientation(SweepProfileOrientationEnum orientation) {
  CComPtr<Parameter> taper;
  // Reading the taper first also checks the kind, since get_TaperAngle goes through GetSweep. A
  // sweep without a taper therefore fails here for whichever orientation is asked.
  KX_TRY(get_TaperAngle(&taper));
  CComVariant value;
  // For another orientation the variant stays empty, because SetProfileOrientation refuses the
  // parallel orientation when a taper comes with it.
  if (orientation == kNormalToPathSweepOrientation) {
    KX_TRY(taper->get_Value(&value));
    KX_TRY(value.ChangeType(VT_R8));
  }
  return Owner().SweepMembers().SetProfileOrientation(orientation, value);
}

HRESULT CKxPathAndGuideRailSweepDef::get_ScaleMode(SweepProfileScalingEnum* scaling) {
  KX_REQUIRE(scaling, E_INVALIDARG);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  const std::optional<RDxSweepScaleEnum> stored = sweep->GetValue(RDxSweep::kScale);
  KX_REQUIRE(stored, E_FAIL);
  const auto index = static_cast<LONG>(*stored);
  // The stored values 0 to 2 run in step with the client's enumerators from kXSweepScaling on, so
  // a stored 1 becomes kXSweepScaling + 1 and a stored 3 fails. The two enumerations must keep the
  // same order for this sum to hold.
  KX_REQUIRE(index >= 0 && index <= 2, E_FAIL);
  *scaling = static_cast<SweepProfileScalingEnum>(kXSweepScaling + index);
  return S_OK;
}

HRESULT CKxPathAndGuideRailSweepDef::put_ScaleMode(SweepProfileScalingEnum scaling) {
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  return operations->SetSweepScaleMode(*sweep, scaling);
}

HRESULT CKxPathAndGuideRailSweepDef::get_GuideRail(Path** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  RSeIDed* rail = KxGetSweepRailChain(*sweep);
  KX_REQUIRE(rail, E_FAIL);
  return Owner().GetPathObject(rail, KX_IID_AND_OUT(result));
}

HRESULT CKxPathAndGuideRailSweepDef::put_GuideRail(Path* rail) {
  KX_REQUIRE(rail, E_INVALIDARG);
  SweepProfileScalingEnum scaling = {};
  // SetGuideRail takes a rail and a scaling together, so the present scaling is read back and
  // passed again to survive the change of rail. The read also refuses a sweep of another kind
  // before an edit is begun.
  KX_TRY(get_ScaleMode(&scaling));
  return Owner().SweepMembers().SetGuideRail(rail, scaling);
}

HRESULT CKxPathAndGuideSurfaceSweepDef::get_GuideSurface(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  return KxGetGuideSurfaceObject(Owner(), *sweep, result);
}

HRESULT CKxPathAndGuideSurfaceSweepDef::put_GuideSurface(IDispatch* surfaces) {
  KX_REQUIRE(surfaces, KxRefuseArgument(E_INVALIDARG, L"GuideSurface", KxArgumentFault::kNotGiven));
  return Owner().SweepMembers().SetGuideSurfaces(surfaces);
}

HRESULT CKxPathAndSectionTwistsSweepDef::put_ProfileOrientation(
    SweepProfileOrientationEnum orientation) {
  RDxFeature* sweep = nullptr;
  IKxSweepOperations* operations = nullptr;
  KX_TRY(Owner().BeginSweepEdit(sweep, operations));
  // The orientation goes alone, with no taper read or passed, unlike in a path sweep's setter.
  return operations->SetSweepOrientation(*sweep, orientation);
}

HRESULT CKxPathAndSectionTwistsSweepDef::GetSectionTwists(ObjectCollection** points,
                                                          ObjectCollection** directions) {
  // Both pointers are tested before either is cleared, so a call with one null pointer leaves the
  // other result as it was.
  KX_REQUIRE(points && directions, E_INVALIDARG);
  KX_CLEAR_OUT(points);
  KX_CLEAR_OUT(directions);
  RDxFeature* sweep = nullptr;
  KX_TRY(GetSweep(sweep));
  return KxGetSectionTwistObjects(Owner(), *sweep, points, directions);
}

HRESULT CKxPathAndSectionTwistsSweepDef::SetSectionTwists(IDispatch* points,
                                                          IDispatch* directions) {
  return KxSetSectionTwists(Owner(), points, directions);
}

/*
 * Turns what a client passes in, either loose arguments or a definition object, into sweeps of a
 * part or cuts of an assembly. Loose arguments go through AddSweep, which adds the profile and
 * path to a KxSweepInputs, while a client's sweep definition goes straight to CreateSweep, where
 * the routes of part and assembly divide. A sweep of a solid body has an input type of its own and
 * reaches the part's creator without CreateSweep. Arguments are read before the host is asked to
 * make a sweep, and the order of the checks decides which error a client sees.
 */
#include "features/swept/sweep/sweep_features.h"

#include "features/base/required_inputs.h"

#include "apikit/call_boundary.h"
#include "apikit/transient_values.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/safe_array.h"
#include "core/arguments/sketch_items.h"
#include "core/arguments/value_or_text.h"
#include "core/clients_definition.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/part.h"
#include "dsgmodel/profile/profile3.h"
#include "dsgmodel/sketch/views.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "featsvc/feature_creator.h"
#include "featsvc/feature_service.h"
#include "featsvc/swept/sweep_operations.h"
#include "features/hub/part_features.h"
#include "features/swept/sweep/solid_sweep_definition.h"
#include "features/swept/sweep/sweep_definition.h"
#include "features/swept/sweep/sweep_inputs.h"
#include "idl/features/assembly/features.h"

namespace {

// An assembly's sweep follows curves of its sketches in planes only.
bool IsPlanarChain(const RDxLoop3* loop) {
  // The list holds planar steps (RDxCurve2Traversal), so a loop without any gives false, as a null
  // loop does. A guide rail that may be absent has to be let through by the caller, as
  // AddByDefinition does.
  return loop && !loop->GetTraversals().empty();
}

}  // namespace

HRESULT CKxSweepFeatures::CreatePath(IDispatch* curve, Path** result) {
  return KxCreatePathOnHub(this->OwnerAs<KxObject>(), curve, result);
}

// Expects inputs that are already checked, since it tests only where the sweep is to go. With a
// part hub, `occurrences` is ignored; without one, the result is a cut across them.
HRESULT CKxSweepFeatures::CreateSweep(const KxSweepInputs& inputs,
                                      const std::vector<RDxOccurrencePath>& occurrences,
                                      SweepFeature** result) {
  RDxFragment* root = nullptr;
  // Both branches below dereference `root`, so a lookup that succeeds but leaves it null fails
  // here too.
  KX_REQUIRE(Factory() && SUCCEEDED(Factory()->GetRootFragment(root)) && root, E_FAIL);
  if (CKxPartFeatures* hub = PartHub()) {
    IKxFeatureCreator* creator = nullptr;
    KX_TRY(hub->GetFeatureCreator(creator));
    RDxFeature* sweep = nullptr;
    KX_TRY(creator->Sweeps().CreateSweep(*root, inputs, sweep));
    return WrapNewFeature(sweep, result, E_INVALIDARG);
  }
  // The lack of a hub does not prove that the owner is an assembly. The container's type does, and
  // another kind of container gives E_FAIL.
  auto* assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
  KX_REQUIRE(assembly, E_FAIL);
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxBodyModifyingFeature* sweep = nullptr;
  KX_TRY(service->AssemblyFeatures().CreateSweepCut(*assembly, inputs, occurrences, sweep));
  return WrapNewFeature(sweep, result, E_INVALIDARG);
}

// Completes `inputs` in place: the caller has set the operation, type and options, and the profile
// and path are written here. The calling methods have already cleared `result` and refused missing
// arguments.
HRESULT CKxSweepFeatures::AddSweep(IDispatch* profile, Path* path, KxSweepInputs& inputs,
                                   SweepFeature** result) {
  RDxProfile* closed = nullptr;
  KxPathLoop loop;
  KX_TRY(KxReadSweepProfileOrFail(Factory(), profile, closed));
  KX_TRY(KxReadSweepPathOrFail(Factory(), path, loop));
  // Covers the path for the calling methods, but not a guide rail, which AddUsingPathAndGuideRail
  // tests itself.
  KX_REQUIRE(Side().IsPart() || IsPlanarChain(loop.loop), E_FAIL);
  // Both values are checked whatever the sweep's type, so a caller that sets only one relies on
  // the default of the other being accepted.
  KX_TRY(KxRequireSweepOrientation(inputs.orientation));
  KX_TRY(KxRequireSweepScaling(inputs.scale));
  inputs.profile = closed;
  inputs.path = loop.loop;
  // The empty list names no occurrences, which leaves an assembly's cut to those that the sweep
  // meets.
  return CreateSweep(inputs, {}, result);
}

HRESULT CKxSweepFeatures::Add(IDispatch* profile, Path* path, FeatureOperationEnum operation,
                              VARIANT taperAngle, SweepFeature** result) {
  return AddUsingPath(profile, path, operation, kNormalToPathSweepOrientation, taperAngle, result);
}

HRESULT CKxSweepFeatures::AddUsingPath(IDispatch* profile, Path* path,
                                       FeatureOperationEnum operation,
                                       SweepProfileOrientationEnum orientation, VARIANT taperAngle,
                                       SweepFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGivenInputs({{profile, L"profile"}, {path, L"path"}}));
  // The operation is judged before the profile and path are read, so an assembly asked for
  // anything but a cut is refused for that even when its path is unusable too.
  KX_TRY(KxRequireCutOfAssembly(Side().IsPart(), operation));
  KxSweepInputs inputs;
  inputs.operation = operation;
  inputs.orientation = orientation;
  KX_TRY(KxReadOptionalFeatureValue(taperAngle, 0, inputs.taper));
  return AddSweep(profile, path, inputs, result);
}

HRESULT CKxSweepFeatures::AddUsingPathAndGuideRail(IDispatch* profile, Path* path, Path* guideRail,
                                                   FeatureOperationEnum operation,
                                                   SweepProfileScalingEnum scaling,
                                                   SweepFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGivenInputs({{profile, L"profile"}, {path, L"path"}, {guideRail, L"guideRail"}}));
  KX_TRY(KxRequireCutOfAssembly(Side().IsPart(), operation));
  // Read ahead of the profile and path, which AddSweep reads, so a client with both a bad rail and
  // a bad path hears of the rail. `rail` stays in scope until AddSweep returns, as
  // inputs.guideRail is taken from it.
  KxPathLoop rail;
  KX_TRY(KxReadSweepRail(Factory(), guideRail, rail));
  KX_REQUIRE(Side().IsPart() || IsPlanarChain(rail.loop), E_FAIL);
  KxSweepInputs inputs;
  inputs.operation = operation;
  inputs.type = RDxSweepTypeEnum::kPathAndGuideRail;
  inputs.scale = scaling;
  inputs.guideRail = rail.loop;
  return AddSweep(profile, path, inputs, result);
}

HRESULT CKxSweepFeatures::AddUsingPathAndGuideSurface(IDispatch* profile, Path* path,
                                                      IDispatch* surfaces,
                                                      FeatureOperationEnum operation,
                                                      SweepFeature** result) {
  KX_CLEAR_OUT(result);
  // Comes before the test for missing arguments, so an assembly gets E_NOTIMPL whatever it passes.
  KX_TRY(OnlyInPart(E_NOTIMPL));
  KX_TRY(KxRequireGivenInputs({{profile, L"profile"}, {path, L"path"}, {surfaces, L"surfaces"}}));
  RDxProfile* closed = nullptr;
  KxPathLoop loop;
  // `closed` and `loop` are not handed on, as AddSweep reads both again. Reading them here puts
  // their errors ahead of those of `surfaces`; without it, a call with a bad path and bad surfaces
  // would report the surfaces.
  KX_TRY(KxReadSweepProfileOrFail(Factory(), profile, closed));
  KX_TRY(KxReadSweepPathOrFail(Factory(), path, loop));
  KxGuideSurface surface;
  KX_TRY(KxResolveSweepInputs(surfaces, surface, L"surfaces"));
  KxSweepInputs inputs;
  inputs.operation = operation;
  inputs.type = RDxSweepTypeEnum::kPathAndGuideSurface;
  inputs.guidePlane = surface.plane;
  inputs.guideFaces = std::move(surface.faces);
  return AddSweep(profile, path, inputs, result);
}

// A sweep of section twists follows splines only.
HRESULT CKxSweepFeatures::AddUsingPathAndSectionTwists(IDispatch* profile, Path* path,
                                                       FeatureOperationEnum operation,
                                                       IDispatch* points, IDispatch* directions,
                                                       SweepProfileOrientationEnum orientation,
                                                       VARIANT taperAngle, SweepFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(OnlyInPart(E_NOTIMPL));
  KX_TRY(KxRequireGivenInputs(
      {{profile, L"profile"}, {path, L"path"}, {points, L"points"}, {directions, L"directions"}}));
  RDxProfile* closed = nullptr;
  KX_TRY(KxReadSweepProfile(Factory(), profile, closed));
  KxPathLoop loop;
  KX_TRY(KxReadSweepPath(Factory(), path, loop));
  // Shared by the two loops below, so that a wrong curve in a plane and one in space give the
  // client the same message.
  const auto notSplines = [] {
    return KxRefuseArgument(E_INVALIDARG, L"path", KxArgumentFault::kWrongKind,
                            L"a path of splines");
  };
  // Judges the planar curves. One wrong curve refuses the whole path: with a line between two
  // splines, the first spline passes and the loop stops at the line.
  for (const RDxCurve2Traversal* step : loop.loop->GetTraversals()) {
    const RDxGeometryEnum kind = RDxICurve2(step->GetCurve()).GetGeometryEnum();
    KX_REQUIRE(kind == RDxGeometryEnum::kSpline || kind == RDxGeometryEnum::kRefSpline,
               notSplines());
  }
  // Judges the curves in space. A step of another kind leaves `spatial` null and passes, because
  // the loop above has judged the planar curves.
  for (const RDxCurveTraversal* step : loop.loop->GetSteps()) {
    const auto* spatial = KxMetaCast<RDxCurve3Traversal>(step);
    const RDxCurve3* curve = spatial ? spatial->GetCurve3() : nullptr;
    KX_REQUIRE(!spatial || KxIsA<RDxSpline3>(curve) || KxIsA<RDxRefSpline3>(curve), notSplines());
  }
  KxSweepInputs inputs;
  KxSectionTwists twists;
  // Read once the path is accepted, so a path of the wrong kind is reported ahead of unusable
  // points or directions.
  KX_TRY(KxReadSectionTwists(points, directions, true, twists));
  KX_TRY(KxReadOptionalFeatureValue(taperAngle, 0, inputs.taper));
  inputs.operation = operation;
  inputs.orientation = orientation;
  inputs.type = RDxSweepTypeEnum::kPathAndSectionTwists;
  inputs.twistPoints = std::move(twists.points);
  inputs.twistDirections = std::move(twists.directions);
  return AddSweep(profile, path, inputs, result);
}

namespace {

// An open curve that a client asks a question of a sweep about: a sketch curve, or a transient one.
HRESULT ReadOpenCurve(IUnknown* object, std::unique_ptr<ZmGeCurve3d>& curve,
                      std::wstring_view argument) {
  // Emptied first, so that a branch that matches but finds no curve ends in the refusal below. The
  // branches exclude each other: a sketch entity that gives no view is not tried as a transient
  // curve.
  curve.reset();
  if (KxAnswers(object, kSketchEntityId)) {
    const RDxICurve2 view(KxGetSketchEntityView(object));
    if (view) {
      curve = view.AllocZmGeCurve3d();
    }
  } else if (KxAnswers(object, kSketchEntity3DId)) {
    if (const auto* sketchCurve = KxMetaCast<RDxCurve3>(KxGetInternalObject(object))) {
      curve = sketchCurve->AllocZmGeCurve3d();
    }
  } else if (const CComQIPtr<IKxGeometryEntity> entity{object}) {
    curve = entity->GetGeometryEntity();
  }
  KX_REQUIRE(curve && curve->isValid(),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, L"a curve"));
  // A full circle, for example, is refused here. It stays in `curve` all the same, so callers must
  // go by the returned code and not by whether the pointer is filled.
  KX_REQUIRE(!curve->isClosed(), KxRefuseArgument(E_INVALIDARG, argument,
                                                  KxArgumentFault::kWrongKind, L"an open curve"));
  return S_OK;
}

// The curves of a path, each running the way of the path.
HRESULT ReadPathCurves(IUnknown* object, std::vector<std::unique_ptr<ZmGeCurve3d>>& curves) {
  KxPathLoop path;
  KX_TRY(KxResolvePathLoop(object, {.refuseUsedSketch = false, .notAPath = E_FAIL}, path));
  for (const RDxCurveTraversal* step : path.loop->GetSteps()) {
    std::unique_ptr<ZmGeCurve3d> curve = step->AllocFollowedCurve3d();
    // One closed step refuses the whole path. Curves pushed before it stay in `curves`, so the
    // list is complete only after S_OK.
    KX_REQUIRE(curve && !curve->isClosed(), E_INVALIDARG);
    curves.push_back(std::move(curve));
  }
  return S_OK;
}

HRESULT ReadCurvesOfCollection(IEnumUnknown& items,
                               std::vector<std::unique_ptr<ZmGeCurve3d>>& curves) {
  // The client may have walked the enumerator already; without the reset, the items it had passed
  // would be missed.
  KX_TRY(items.Reset());
  for (;;) {
    // Declared inside the loop so that each round starts with a null pointer. Next writes through
    // &item, and a pointer still held there would lose its reference.
    CComPtr<IUnknown> item;
    if (items.Next(1, &item, nullptr) != S_OK) {
      return S_OK;
    }
    // emplace_back adds an empty slot and returns a reference to it, which ReadOpenCurve fills in
    // place. A refusal names `path`, the argument that the collection came in as.
    KX_TRY(ReadOpenCurve(item, curves.emplace_back(), L"path"));
  }
}

}  // namespace

// Both questions need the frames in which a modeller sweeps a section, which this host has not;
// what the client gives is read first.
HRESULT CKxSweepFeatures::GetSectionTwistDirections(IDispatch* curve, IDispatch* startVector,
                                                    IDispatch* endVector, SAFEARRAY** values,
                                                    ObjectsEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(OnlyInPart(E_NOTIMPL));
  KX_TRY(KxRequireGivenInputs({{curve, L"curve"},
                               {startVector, L"startVector"},
                               {endVector, L"endVector"},
                               {values, L"values"}}));
  // A closed curve or an unreadable vector returns its own error, ahead of the E_NOTIMPL that
  // usable input ends in.
  std::unique_ptr<ZmGeCurve3d> along;
  KX_TRY(ReadOpenCurve(curve, along, L"curve"));
  ZmGeVector3d start;
  ZmGeVector3d end;
  KX_TRY(KxReadTransient(startVector, start));
  KX_TRY(KxReadTransient(endVector, end));
  CKxDoubleSafeArray parameters(*values);
  LONG count = 0;
  KX_TRY(parameters.GetCount(count));
  KX_TRY(parameters.Lock());
  return E_NOTIMPL;
}

HRESULT CKxSweepFeatures::GetPathCurvesAtPoint(IDispatch* path, IDispatch* point,
                                               IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(OnlyInPart(E_NOTIMPL));
  KX_TRY(KxRequireGivenInputs({{path, L"path"}, {point, L"point"}}));
  std::vector<std::unique_ptr<ZmGeCurve3d>> curves;
  // `path` may be a collection of curves, a path object or a single curve, tried in that order. An
  // empty collection passes with no curves.
  if (const CComQIPtr<IEnumUnknown> items{path}) {
    KX_TRY(ReadCurvesOfCollection(*items, curves));
  } else if (KxAnswers(path, kPathId)) {
    KX_TRY(ReadPathCurves(path, curves));
  } else {
    KX_TRY(ReadOpenCurve(path, curves.emplace_back(), L"path"));
  }
  ZmGePoint3d at;
  KX_TRY(KxReadTransient(point, at, E_INVALIDARG));
  return E_NOTIMPL;
}

HRESULT CKxSweepFeatures::CreateSweepDefinition(SweepDefinitionTypeEnum type, IDispatch* profile,
                                                Path* path, FeatureOperationEnum operation,
                                                SweepDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGivenInputs({{profile, L"profile"}, {path, L"path"}}));
  RDxProfile* closed = nullptr;
  KxPathLoop loop;
  KX_TRY(KxReadSweepProfileOrFail(Factory(), profile, closed));
  KX_TRY(KxReadSweepPathOrFail(Factory(), path, loop));
  // Has to come before `loop` is moved into the definition. `type` is not tested here; for an
  // assembly, AddByDefinition refuses the types that it cannot make.
  KX_REQUIRE(Side().IsPart() || IsPlanarChain(loop.loop), E_FAIL);
  return KxHandOutMade(
      KxNew<CKxTransientSweepDefinition>(*this, type, *closed, std::move(loop), operation),
      KX_IID_AND_OUT(result));
}

HRESULT CKxSweepFeatures::CreateSolidSweepDefinition(IDispatch* body, Path* path,
                                                     FeatureOperationEnum operation,
                                                     ObjectCollection* bodies, VARIANT_BOOL flag,
                                                     SolidSweepDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(OnlyInPart(E_NOTIMPL));
  KX_TRY(KxRequireGivenInputs({{body, L"body"}, {path, L"path"}, {bodies, L"bodies"}}));
  RDxBody* swept = nullptr;
  KX_TRY(KxReadSweptBody(Factory(), body, E_INVALIDARG, swept, L"body"));
  KxPathLoop loop;
  KX_TRY(KxReadSweepPathOrFail(Factory(), path, loop));
  // Comparing with VARIANT_FALSE takes any nonzero flag as true: VARIANT_TRUE, which is -1, but
  // also a client's 1.
  const CComPtr<CKxTransientSolidSweepDefinition> made = KxNew<CKxTransientSolidSweepDefinition>(
      *this, *swept, std::move(loop), operation, flag != VARIANT_FALSE);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // If this fails, `made` is released on return and `result` stays cleared, so the client never
  // holds a definition that lacks its bodies.
  KX_TRY(made->put_ParticipatingSolids(bodies));
  return KxHandOut(made, result);
}

HRESULT CKxSweepFeatures::AddByDefinition(SweepDefinition* definition, SweepFeature** result) {
  KX_CLEAR_OUT(result);
  const CKxTransientSweepDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  // An assembly sweeps along a path, or a path and a guide rail, of curves in planes.
  const LONG type = transient->Type();
  KX_REQUIRE(
      Side().IsPart() || type == kPathSweepDefinition || type == kPathAndGuideRailSweepDefinition,
      E_FAIL);
  KxSweepInputs inputs;
  // Filled by GetInputs beside `inputs`, and kept in this scope so that it lasts until CreateSweep
  // returns.
  KxPathLoop rail;
  KX_TRY(transient->GetInputs(Factory(), inputs, rail));
  RDxBodies bodies;
  for (RDxBody* body : transient->Bodies()) {
    // Skipping a null entry would let the sweep affect fewer bodies than the client named, so the
    // whole call fails instead.
    KX_REQUIRE(body, KxFailBecause(E_FAIL, L"a body that the definition affects is deleted"));
    bodies.push_back(body);
  }
  inputs.bodies = bodies;
  // This route bypasses AddSweep, so the chains are tested here. A null guide rail is allowed, as
  // for a sweep along a path alone, but a null path fails.
  if (!Side().IsPart()) {
    KX_REQUIRE(IsPlanarChain(inputs.path), E_FAIL);
    KX_REQUIRE(!inputs.guideRail || IsPlanarChain(inputs.guideRail), E_FAIL);
  }
  return CreateSweep(inputs, transient->Occurrences(), result);
}

HRESULT CKxSweepFeatures::AddBySolidSweepDefinition(SolidSweepDefinition* definition,
                                                    SweepFeature** result) {
  KX_CLEAR_OUT(result);
  // The hub doubles as the test for a part: an owner without one gets E_NOTIMPL before the
  // definition is read.
  CKxPartFeatures* hub = PartHub();
  KX_REQUIRE(hub, E_NOTIMPL);
  const CKxTransientSolidSweepDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  KxSolidSweepInputs inputs;
  KX_TRY(transient->GetInputs(inputs));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(hub->GetFeatureCreator(creator));
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  RDxFeature* sweep = nullptr;
  KX_TRY(creator->Sweeps().CreateSolidSweep(*root, inputs, sweep));
  return WrapNewFeature(sweep, result, E_INVALIDARG);
}

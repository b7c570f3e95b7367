#include "features/swept/sweep/sweep_inputs.h"
#include "features/base/required_inputs.h"

#include <algorithm>
#include <optional>

#include "apikit/argument_refusal.h"
#include "apikit/transient_values.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/known_codes.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/own_object.h"
#include "dsgmodel/features/swept/sweep.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/profile/profile.h"
#include "features/swept/path/path.h"
#include "geomlibx/surfaces.h"
#include "idl/collections.h"
#include "idl/enumerators.h"
#include "idl/features/swept/sweep.h"
#include "idl/sketch/points.h"
#include "idl/topology.h"
#include "sketch/base/entity_input.h"

namespace {

// A closed profile of the document; `orFail` answers E_FAIL for each refusal but that of a profile
// of another document.
HRESULT ReadProfile(const CCalvoraPvtFactory* factory, IUnknown* object, RDxProfile*& profile,
                    std::wstring_view argument, bool orFail) {
  profile = nullptr;
  KX_REQUIRE(object, KxRefuseArgument(orFail ? E_FAIL : E_INVALIDARG, argument,
                                      KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object),
             KxRefuseMissingNode(E_FAIL, object, argument));
  RSeIDed* node = KxGetInternalObject(object);
  KX_REQUIRE(node, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kGone));
  auto* closed = KxMetaCast<RDxProfile>(node);
  KX_REQUIRE(closed, KxRefuseArgument(orFail ? E_FAIL : E_INVALIDARG, argument,
                                      KxArgumentFault::kWrongKind, L"a closed profile"));
  KX_TRY(KxRequireOwnNode(factory, closed, argument));
  profile = closed;
  return S_OK;
}

}  // namespace

HRESULT KxReadSweepPath(const CCalvoraPvtFactory* factory, IUnknown* object, KxPathLoop& path,
                        std::wstring_view argument) {
  KX_REQUIRE(factory, E_FAIL);
  // An object of this library that is no path is of the wrong kind; one that is none of ours
  // cannot be read.
  const bool wrongKind =
      object && KxAnswersAny<_IKxObjectSupport>(object) && !KxOwnObject<CKxPath>(object);
  return KxResolvePathLoop(
      object,
      {.notAPath = wrongKind ? E_INVALIDARG : E_FAIL, .document = factory, .argument = argument},
      path);
}

HRESULT KxReadSweepPathOrFail(const CCalvoraPvtFactory* factory, IUnknown* object, KxPathLoop& path,
                              std::wstring_view argument) {
  KX_REQUIRE(factory, E_FAIL);
  KX_TRY(KxRequirePathOfDocument(factory, object, argument));
  return KxResolvePathLoop(object,
                           {.notAPath = E_FAIL,
                            .refused = E_FAIL,
                            .wrongCurve = E_FAIL,
                            .document = factory,
                            .notGiven = E_FAIL,
                            .argument = argument},
                           path);
}

HRESULT KxReadSweepRail(const CCalvoraPvtFactory* factory, IUnknown* object, KxPathLoop& rail,
                        std::wstring_view argument) {
  return KxReadSweepPathOrFail(factory, object, rail, argument);
}

RSeIDed* KxGetSweepRailChain(const RDxFeature& sweep) {
  if (const RDxPath3* spatial = sweep.GetState(RDxSweep::kGuideRail3)) {
    const std::vector<RDxLoop3*> loops = spatial->GetLoops();
    return loops.empty() ? nullptr : loops.front();
  }
  const RDxPath* rail = sweep.GetState(RDxSweep::kGuideRail);
  const RDxLoops loops = rail ? rail->GetLoops() : RDxLoops{};
  return loops.empty() ? nullptr : loops.front();
}

HRESULT KxRequireSweepOrientation(LONG code, std::wstring_view argument) {
  static constexpr LONG kOrientations[] = {kNormalToPathSweepOrientation,
                                           kParallelToOriginalProfileSweepOrientation,
                                           kDirectionSweepOrientation};
  return KxRequireKnownCode(code, kOrientations, argument);
}

HRESULT KxRequireSweepScaling(LONG code, std::wstring_view argument) {
  static constexpr LONG kScalings[] = {kXSweepScaling, kXYSweepScaling, kNoSweepScaling};
  return KxRequireKnownCode(code, kScalings, argument);
}

HRESULT KxReadSweepProfile(const CCalvoraPvtFactory* factory, IUnknown* object,
                           RDxProfile*& profile, std::wstring_view argument) {
  return ReadProfile(factory, object, profile, argument, false);
}

HRESULT KxReadSweepProfileOrFail(const CCalvoraPvtFactory* factory, IUnknown* object,
                                 RDxProfile*& profile, std::wstring_view argument) {
  return ReadProfile(factory, object, profile, argument, true);
}

namespace {

// The outward normal of a face where it is nearest a point; none for a face of another kind.
std::optional<ZmGeVector3d> NormalNear(const MIxFACE& face, const ZmGePoint3d& point) {
  if (const ZmGePlane* plane = face.Plane()) {
    return plane->normal();
  }
  if (const ZmGeRoundSurface* round = face.RoundSurface()) {
    return round->normalNear(point);
  }
  return std::nullopt;
}

// Two faces meet tangentially along an edge when their normals agree at its middle.
bool MeetTangentially(const MIxFACE& one, const MIxFACE& other, const MIxEDGE& edge) {
  const ZmGeCurve3d* curve = edge.Curve();
  if (!curve) {
    return false;
  }
  const ZmGePoint3d middle = curve->midPoint();
  const std::optional<ZmGeVector3d> first = NormalNear(one, middle);
  const std::optional<ZmGeVector3d> second = NormalNear(other, middle);
  return first && second && first->isParallelTo(*second);
}

void AppendOnce(std::vector<MIxFACE>& faces, const MIxFACE& face) {
  if (std::ranges::find(faces, face) == faces.end()) {
    faces.push_back(face);
  }
}

// The faces reached from a face over edges where faces meet tangentially, then the face itself.
void AppendTangentFaces(const MIxFACE& face, std::vector<MIxFACE>& faces) {
  std::vector<MIxFACE> reached = {face};
  for (std::size_t at = 0; at < reached.size(); ++at) {
    const MIxFACE from = reached[at];
    for (const MIxEDGE& edge : from.Related<MIxEDGE>()) {
      for (const MIxFACE& next : edge.Related<MIxFACE>()) {
        if (next != from && std::ranges::find(reached, next) == reached.end() &&
            MeetTangentially(from, next, edge)) {
          reached.push_back(next);
        }
      }
    }
  }
  for (std::size_t at = 1; at < reached.size(); ++at) {
    AppendOnce(faces, reached[at]);
  }
  AppendOnce(faces, face);
}

HRESULT ReadFace(IUnknown* object, MIxFACE& face) {
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object), E_FAIL);
  const KxObjectHandle handle = KxGetObjectHandle(object);
  const auto* entity = handle.Detail<MIxENTITY>();
  KX_REQUIRE(entity && MIxFACE(*entity), E_FAIL);
  face = MIxFACE(*entity);
  return S_OK;
}

}  // namespace

HRESULT KxResolveSweepInputs(IUnknown* object, KxGuideSurface& surface,
                             std::wstring_view argument) {
  surface = {};
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  const auto refuseKind = [&] {
    return KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind,
                            L"a work plane or faces");
  };
  if (KxAnswers(object, kWorkPlaneId)) {
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object), refuseKind());
    surface.plane = KxMetaCast<RDxPlane>(KxGetInternalObject(object));
    return surface.plane ? S_OK : KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kGone);
  }
  // The faces that a sweep's definition hands out are read as a collection of them, so that its
  // copy can be added.
  if (KxAnswersAny<ObjectCollection, Faces>(object)) {
    return KxForEachItem(object, [&](IUnknown* item) -> HRESULT {
      KX_REQUIRE(KxAnswersAny<Face>(item),
                 KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, L"faces"));
      MIxFACE face;
      KX_TRY(ReadFace(item, face));
      AppendTangentFaces(face, surface.faces);
      return S_OK;
    });
  }
  KX_REQUIRE(KxAnswersAny<Face>(object), refuseKind());
  MIxFACE face;
  KX_TRY(ReadFace(object, face));
  AppendTangentFaces(face, surface.faces);
  return S_OK;
}

HRESULT KxReadSectionTwists(IUnknown* points, IUnknown* directions, bool needObjectSupport,
                            KxSectionTwists& twists) {
  twists = {};
  KX_TRY(KxRequireGivenInputs({{points, L"points"}, {directions, L"directions"}}));
  const auto refusePoint = [](HRESULT failure) {
    return KxRefuseArgument(failure, L"points", KxArgumentFault::kWrongKind, L"points of a sketch");
  };
  KX_TRY(KxForEachItem(points, [&](IUnknown* item) -> HRESULT {
    if (KxAnswers(item, kSketchPoint3DId)) {
      KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(item),
                 refusePoint(needObjectSupport ? E_FAIL : E_INVALIDARG));
      auto* point = KxMetaCast<RDxPoint3>(KxGetInternalObject(item));
      KX_REQUIRE(point && point->GetSketch3d(),
                 KxRefuseArgument(E_INVALIDARG, L"points", KxArgumentFault::kGone));
      twists.points.push_back(point);
      return S_OK;
    }
    KX_REQUIRE(KxAnswersAny<SketchPoint>(item), refusePoint(E_INVALIDARG));
    KX_REQUIRE(!needObjectSupport || KxAnswersAny<_IKxObjectSupport>(item), refusePoint(E_FAIL));
    RDxGeometry2* point = KxGetSketchGeometryOfEntity(item, false);
    KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"points", KxArgumentFault::kGone));
    twists.points.push_back(point);
    return S_OK;
  }));
  KX_REQUIRE(!twists.points.empty(),
             KxRefuseArgument(E_INVALIDARG, L"points", KxArgumentFault::kEmpty));
  KX_TRY(KxForEachItem(directions, [&](IUnknown* item) -> HRESULT {
    const HRESULT read = KxReadTransient(item, twists.directions.emplace_back(), E_INVALIDARG);
    return SUCCEEDED(read)
               ? S_OK
               : KxRefuseArgument(read, L"directions", KxArgumentFault::kWrongKind, L"vectors");
  }));
  KX_REQUIRE(twists.directions.size() == twists.points.size(),
             KxRefuseArgument(E_INVALIDARG, L"directions", KxArgumentFault::kOutOfRange,
                              L"one for each point"));
  return S_OK;
}

#include "annotations/planes/plane_candidates.h"

#include <algorithm>
#include <array>
#include <optional>

#include "annomodel/planes.h"
#include "annosvc/annotation_service.h"
#include "apikit/argument_refusal.h"
#include "apikit/transient_values.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/geometry3.h"
#include "idl/annotations/codes.h"
#include "idl/geometry_intent.h"
#include "idl/topology.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_variant.h"
#include "sketch3d/curves/generated_curve.h"

namespace {

struct CandidateKindRow {
  LONG type;
  LONG kind;
  bool qualified;  // A dimension, whose qualifier judges the planes.
};

constexpr CandidateKindRow kCandidateKinds[] = {
    {kLinearModelDimensionObject, 1, true},       {kAngularModelDimensionObject, 2, true},
    {kRadiusModelDimensionObject, 3, true},       {kDiameterModelDimensionObject, 4, true},
    {kModelFeatureControlFrameObject, 13, false}, {kModelLeaderNoteObject, 7, false},
    {kModelSurfaceTextureSymbolObject, 8, false}, {kModelHoleThreadNoteObject, 10, true},
    {kModelDatumIdentifierObject, 6, false},      {kModelGeneralNoteObject, 12, false},
    {kModelDatumTargetObject, 14, false},         {kModelWeldingSymbolObject, 15, false},
    {kModelGeneralProfileNoteObject, 12, false},
};

// The point of a work point or of a client's point object; none for anything else.
std::optional<ZmGePoint3d> PointOf(IDispatch* object) {
  if (!object) {
    return std::nullopt;
  }
  if (KxAnswers(object, kWorkPointId)) {
    const auto* point = KxMetaCast<RDxPoint3>(KxGetInternalObject(object));
    return point ? std::optional(point->GetPoint()) : std::nullopt;
  }
  ZmGePoint3d point;
  return SUCCEEDED(KxReadTransient(object, point)) ? std::optional(point) : std::nullopt;
}

// What the plane finder takes of an intent, or of an object given without one: the plane of
// its geometry when that is planar, and the point that the intent names or the geometry is.
HRESULT ReadPlaneFinderGeometry(IDispatch* given, DUx3daPlaneFinderGeometry& geometry) {
  CComPtr<IDispatch> object(given);
  const CComQIPtr<GeometryIntent> intent(given);
  if (intent) {
    object.Release();
    KX_TRY(intent->get_Geometry(&object));
    KX_REQUIRE(object, E_INVALIDARG);
    CComVariant where;
    KX_TRY(intent->get_Intent(&where));
    if (where.vt == VT_DISPATCH) {
      geometry.point = PointOf(where.pdispVal);
    }
  }
  ZmGePlane plane;
  if (SUCCEEDED(Kx3daUtil::GetPlaneOfObject(object, plane))) {
    geometry.ownPlane = plane;
  }
  if (!geometry.point) {
    geometry.point = PointOf(object);
  }
  return S_OK;
}

}  // namespace

bool Kx3daUtil::GetAnnotationKindOfType(LONG type, LONG& kind, bool& qualified) {
  const auto* row = std::ranges::find_if(
      kCandidateKinds, [type](const CandidateKindRow& entry) { return entry.type == type; });
  if (row == std::end(kCandidateKinds)) {
    return false;
  }
  kind = row->kind;
  qualified = row->qualified;
  return true;
}

// The host's plane finder proposes the planes of the geometry; every recipe of the fixed table
// stands on any of them, so no proposed plane is refused for a dimension.
HRESULT Kx3daUtil::GetCandidateAnnotationPlanes(
    CCalvoraPvtFactory* factory, LONG type, IDispatch* first, IDispatch* second, IDispatch* third,
    std::vector<KxAnnotationPlaneCandidate>& candidates) {
  KX_REQUIRE(first, E_INVALIDARG);
  KX_REQUIRE(factory, E_FAIL);
  IKxAnnotationService* service = nullptr;
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  KX_REQUIRE(service, E_FAIL);
  LONG kind = 0;
  bool qualified = false;
  KX_REQUIRE(GetAnnotationKindOfType(type, kind, qualified),
             KxRefuseArgument(E_INVALIDARG, L"annotationType", KxArgumentFault::kUnknownCode));

  std::vector<DUx3daPlaneFinderGeometry> geometry;
  for (IDispatch* given : std::array{first, second, third}) {
    if (given) {
      KX_TRY(ReadPlaneFinderGeometry(given, geometry.emplace_back()));
    }
  }
  const bool any = std::ranges::any_of(
      geometry, [](const DUx3daPlaneFinderGeometry& item) { return item.ownPlane || item.point; });
  KX_REQUIRE(any, E_FAIL);

  const std::vector<ZmGePlane> planes = DUx3daPlaneFinderUtil::FindPlanes(geometry);
  for (size_t index = 0; index < planes.size(); ++index) {
    const ZmGePlane& plane = planes[index];
    const bool known =
        std::ranges::any_of(candidates, [&plane](const KxAnnotationPlaneCandidate& candidate) {
          return candidate.plane == plane || candidate.plane.isCoplanarTo(plane);
        });
    if (!known) {
      candidates.push_back({plane, static_cast<int64_t>(index)});
    }
  }
  return S_OK;
}

HRESULT Kx3daUtil::GetPlaneOfObject(IDispatch* object, ZmGePlane& plane) {
  KX_REQUIRE(object, E_INVALIDARG);
  if (KxAnswers(object, IidOf<Face>())) {
    // A face seen through an occurrence gives the plane in its part's space.
    FBxPathedObject face;
    return SUCCEEDED(KxReadPlanarFace(object, face, plane, {})) ? S_OK : E_FAIL;
  }
  if (KxAnswers(object, kWorkPlaneId)) {
    const auto* work = KxMetaCast<RDxPlane>(KxGetInternalObject(object));
    KX_REQUIRE(work, E_FAIL);
    plane = work->GetPlane();
    return S_OK;
  }
  return KxReadTransient(object, plane, E_INVALIDARG);
}

#include "apikit/geometry_intent.h"

#include <optional>
#include <utility>

#include "apikit/call_boundary.h"
#include "apikit/make_object.h"
#include "apikit/object_support.h"
#include "apikit/transient/maker.h"
#include "apikit/transient_values.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"

namespace {

constexpr LONG kStartPoint = 0xE201;
constexpr LONG kEndPoint = 0xE202;
constexpr LONG kCenterPoint = 0xE204;

// The point that a code or a fraction names on a straight or circular edge.
std::optional<ZmGePoint3d> PointOnEdge(const MIxEDGE& edge, const VARIANT& intent) {
  const ZmGeCurve3d* curve = edge.Curve();
  if (!curve || !(edge.IsLinear() || edge.IsCircular())) {
    return std::nullopt;
  }
  if (intent.vt == VT_R8) {
    const ZmGeInterval range = curve->getInterval();
    return curve->pointAt(range.lower + intent.dblVal * (range.upper - range.lower));
  }
  if (intent.vt != VT_I4) {
    return std::nullopt;
  }
  switch (intent.lVal) {
    case kStartPoint:
      return curve->startPoint();
    case kEndPoint:
      return curve->endPoint();
    case kCenterPoint:
      return edge.Center();
    default:
      return std::nullopt;
  }
}

// The point of a vertex, which no place on it needs to name.
std::optional<ZmGePoint3d> PointOf(const MIxENTITY& entity) {
  if (entity.Kind() != MIxKind::kVertex) {
    return std::nullopt;
  }
  const ZmGePoint3d* point = MIxVERTEX(entity).Point();
  return point ? std::optional(*point) : std::nullopt;
}

}  // namespace

CKxGeometryIntent::CKxGeometryIntent(IDispatch* geometry, CComVariant intent)
    : geometry_(geometry), intent_(std::move(intent)) {}

HRESULT CKxGeometryIntent::get_Geometry(IDispatch** geometry) {
  return KxHandOut(geometry_, geometry);
}

HRESULT CKxGeometryIntent::get_Intent(VARIANT* intent) {
  KX_CLEAR_OUT(intent);
  return intent_.CopyTo(intent);
}

// In the space of the geometry's own part.
HRESULT CKxGeometryIntent::get_Point(Point** point) {
  KX_CLEAR_OUT(point);
  std::optional<ZmGePoint3d> found;
  if (intent_.vt == VT_DISPATCH || intent_.vt == VT_UNKNOWN) {
    // The member takes no argument: what is wrong is the intent that it was made with.
    ZmGePoint3d given;
    KX_REQUIRE(SUCCEEDED(KxReadTransient(intent_.punkVal, given, E_FAIL)),
               KxFailBecause(E_FAIL,
                             L"the intent is an object that is no point, so it names "
                             L"none"));
    found = given;
  } else {
    const CComQIPtr<_IKxObjectSupport> support(geometry_);
    KX_REQUIRE(support, E_FAIL);
    FBxPathedObject object;
    KX_REQUIRE(SUCCEEDED(support->GetPathedObject(&object)) && !object.IsNull(), E_FAIL);
    const auto* picked = object.As<MIxFBxObject>();
    KX_REQUIRE(picked, E_FAIL);
    found = picked->Entity().Kind() == MIxKind::kEdge
                ? PointOnEdge(MIxEDGE(picked->Entity()), intent_)
                : PointOf(picked->Entity());
  }
  KX_REQUIRE(found, KxFailBecause(E_FAIL, L"the geometry names no point at this intent"));
  const CComPtr<CKxTransientGeometry> maker = KxNew<CKxTransientGeometry>();
  KX_REQUIRE(maker, E_OUTOFMEMORY);
  return maker->Create(*found, KX_IID_AND_OUT(point));
}

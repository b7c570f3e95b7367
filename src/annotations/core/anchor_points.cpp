/*
 * Works out the 3D point at which an annotation attaches to the geometry of a client's intent.
 * ComputeAnchorPoint tries the most specific source first: a point object in the intent, then the
 * point that the intent itself resolves, then a default place that depends on the kind of
 * geometry. Those defaults come from ModelerPoint for edges, faces and vertices, and from
 * DesignModelPoint for work geometry and sketches. ToPositionOnAnnotation is a separate step that
 * turns a client's point code into a side of an annotation's frame.
 */
#include "annotations/core/anchor_points.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "annomodel/annotations.h"
#include "annosvc/qualifier_items.h"
#include "apikit/object_support.h"
#include "apikit/transient_values.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/conic2.h"
#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/views.h"
#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "geomlibx/surfaces.h"
#include "idl/geometry_intent.h"
#include "modelquery/entity.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"

namespace {

using Side = DUx3daAnnotationRecipe::EPositionOnAnno;

// The side of another annotation's frame that each point of it, as clients name it, lies on.
constexpr std::pair<LONG, Side> kFramePoints[] = {
    {kUpperLeftPointIntent, Side::kUpperSide},   {kUpperCenterPointIntent, Side::kUpperSide},
    {kUpperRightPointIntent, Side::kUpperSide},  {kLowerLeftPointIntent, Side::kLowerSide},
    {kLowerCenterPointIntent, Side::kLowerSide}, {kLowerRightPointIntent, Side::kLowerSide},
    {kMiddleLeftPointIntent, Side::kLeftSide},   {kMiddleRightPointIntent, Side::kRightSide},
};

// A point code that stands for no place in particular, or none given.
bool NamesNoPlace(const VARIANT& intent) {
  return intent.vt == VT_EMPTY || intent.vt == VT_NULL ||
         (intent.vt == VT_ERROR && intent.scode == DISP_E_PARAMNOTFOUND);
}

std::optional<ZmGePoint3d> ReadPoint(IUnknown* object) {
  ZmGePoint3d point;
  // A missing object and one that cannot be read as a point give the same empty answer, so callers
  // simply go on to their next source.
  if (!object || FAILED(KxReadTransient(object, point, E_FAIL))) {
    return std::nullopt;
  }
  return point;
}

ZmGePoint3d Mean(const std::vector<ZmGePoint3d>& points) {
  double x = 0;
  double y = 0;
  double z = 0;
  for (const ZmGePoint3d& point : points) {
    x += point.x;
    y += point.y;
    z += point.z;
  }
  // The list must not be empty, or this divides by zero; EdgeMiddles keeps that rule by returning
  // nothing instead of an empty list.
  const auto count = static_cast<double>(points.size());
  return {x / count, y / count, z / count};
}

std::optional<ZmGePoint3d> EdgePoint(const MIxEDGE& edge, bool centreWanted) {
  const ZmGeCurve3d* curve = edge.Curve();
  if (!curve) {
    return std::nullopt;
  }
  if (centreWanted && (edge.IsCircular() || edge.IsElliptical())) {
    // An edge that yields no centre falls through to the midpoint of its curve, so wanting a
    // centre does not by itself make the call fail.
    if (std::optional<ZmGePoint3d> centre = edge.Center()) {
      return centre;
    }
  }
  return curve->midPoint();
}

// The middles of the edges that bound a face, a full circle giving its centre where `centres`
// says so; nothing when the face has no edges or an edge has no curve.
std::optional<std::vector<ZmGePoint3d>> EdgeMiddles(const MIxFACE& face, bool centres) {
  std::vector<ZmGePoint3d> middles;
  for (const MIxEDGE& edge : face.Related<MIxEDGE>()) {
    // Only an edge that ends at the vertex where it starts may stand for itself by its centre. A
    // disc bounded by one circle then gets its middle rather than a point on its rim, while an
    // open arc still gives its midpoint.
    const bool closed = edge.StartVertex() == edge.EndVertex();
    std::optional<ZmGePoint3d> middle = EdgePoint(edge, centres && closed);
    if (!middle) {
      return std::nullopt;
    }
    middles.push_back(*middle);
  }
  if (middles.empty()) {
    return std::nullopt;
  }
  return middles;
}

// A point of a cylindrical face: halfway along the axis between the middles of the edges that
// bound it, at the angle of the first edge's middle.
std::optional<ZmGePoint3d> CylinderPoint(const MIxFACE& face, const ZmGeCylinder& cylinder) {
  // Centres are not wanted here: the centre of a full circle around the cylinder lies on the axis,
  // which would leave no radial direction to follow below.
  const std::optional<std::vector<ZmGePoint3d>> middles = EdgeMiddles(face, false);
  if (!middles) {
    return std::nullopt;
  }
  const ZmGePoint3d& origin = cylinder.origin();
  const ZmGeVector3d along = cylinder.axisOfSymmetry().normalized();
  // Projects the mean onto the axis. With the axis along z through the origin, radius 2 and edge
  // middles (2,0,0) and (2,0,10), the mean is (2,0,5), the point on the axis (0,0,5) and the
  // result (2,0,5), which lies on the surface.
  const ZmGePoint3d onAxis = origin + along * ((Mean(*middles) - origin).dot(along));
  const ZmGeVector3d radial = (middles->front() - origin).orthoProject(along);
  // A first middle on the axis gives no angle, and a zero vector cannot be normalized.
  if (radial.isZeroLength()) {
    return std::nullopt;
  }
  return onAxis + radial.normalized() * cylinder.radius();
}

// A point inside a planar face: the mean of the middles of the edges that bound it, a full
// circle giving its centre. It lies inside every convex face. A cylindrical face gives a point
// of its own; any other face is refused.
std::optional<ZmGePoint3d> FacePoint(const MIxFACE& face) {
  if (!face.Plane()) {
    const ZmGeRoundSurface* round = face.RoundSurface();
    // The kind must be checked before the static_cast below, since other round surfaces are not
    // ZmGeCylinder.
    if (round && round->type() == ZmGeEntityKind::kCylinder) {
      return CylinderPoint(face, static_cast<const ZmGeCylinder&>(*round));
    }
    return std::nullopt;
  }
  // A rectangle from (0,0) to (4,2) has edge middles (2,0), (4,1), (2,2) and (0,1), whose mean is
  // (2,1).
  const std::optional<std::vector<ZmGePoint3d>> middles = EdgeMiddles(face, true);
  if (!middles) {
    return std::nullopt;
  }
  return Mean(*middles);
}

HRESULT ModelerPoint(const MIxENTITY& entity, bool centreWanted, ZmGePoint3d& point) {
  std::optional<ZmGePoint3d> found;
  switch (entity.Kind()) {
    case MIxKind::kEdge:
      found = EdgePoint(MIxEDGE(entity), centreWanted);
      break;
    case MIxKind::kFace:
      found = FacePoint(MIxFACE(entity));
      break;
    case MIxKind::kVertex:
      if (const ZmGePoint3d* at = MIxVERTEX(entity).Point()) {
        found = *at;
      }
      break;
    default:
      break;
  }
  // Catches both an entity kind without a case above and a case that found no point; `point` is
  // written only after this check.
  KX_REQUIRE(found, E_FAIL);
  point = *found;
  return S_OK;
}

HRESULT SketchCurvePoint(const RDxCurve2& curve, bool centreWanted, ZmGePoint3d& point) {
  const std::unique_ptr<ZmGeCurve3d> shape = RDxICurve2(&curve).AllocZmGeCurve3d();
  KX_REQUIRE(shape, E_FAIL);
  if (centreWanted && shape->isKindOf(ZmGeEntityKind::kCircArc3d)) {
    point = static_cast<const ZmGeCircArc3d&>(*shape).center();
    return S_OK;
  }
  if (centreWanted && shape->isKindOf(ZmGeEntityKind::kEllipArc3d)) {
    point = static_cast<const ZmGeEllipArc3d&>(*shape).center();
    return S_OK;
  }
  // The middle is taken in the curve's parameter, not in its length: a range from 2 to 6 is
  // evaluated at 4. An unbounded curve has no such middle and is refused.
  const ZmGeInterval range = shape->getInterval();
  KX_REQUIRE(std::isfinite(range.lower) && std::isfinite(range.upper), E_UNEXPECTED);
  point = shape->pointAt((range.lower + range.upper) * 0.5);
  return S_OK;
}

HRESULT DesignModelPoint(RDxObject* object, VARIANT& intent, bool centreWanted, LONG kind,
                         ZmGePoint3d& point, LONG& position) {
  if (const auto* work = KxMetaCast<RDxPoint3>(object)) {
    // The type is settled by the cast, so a point that is not a work point is refused here and not
    // tried against the later cases. Lines and planes follow the same rule.
    KX_REQUIRE(work->IsWorkPoint(), E_FAIL);
    point = work->GetPoint();
    return S_OK;
  }
  if (const auto* line = KxMetaCast<RDxLine3>(object)) {
    KX_REQUIRE(line->IsWorkLine(), E_FAIL);
    point = line->GetRootPosition();
    return S_OK;
  }
  if (const auto* plane = KxMetaCast<RDxPlane>(object)) {
    KX_REQUIRE(plane->IsWorkPlane(), E_FAIL);
    point = plane->GetPlane().pointOnPlane();
    return S_OK;
  }
  if (const auto* sketchPoint = KxMetaCast<RDxPoint2>(object)) {
    point = sketchPoint->GetPosition3d();
    return S_OK;
  }
  // Lines, arcs and elliptic arcs are the curves accepted here; an object that matches none of the
  // tests in this function ends at the last E_FAIL.
  if (KxMetaCast<RDxLine2>(object) || KxMetaCast<RDxArc2>(object) ||
      KxMetaCast<RDxEllipticArc2>(object)) {
    return SketchCurvePoint(*KxMetaCast<RDxCurve2>(object), centreWanted, point);
  }
  if (KxMetaCast<DUx3DAnnotation>(object)) {
    // The side is filled in even though the call then fails. Where the intent holds no integer
    // code, frames and datum identifiers take the lower side and other kinds the default one.
    if (FAILED(Kx3daUtil::ToPositionOnAnnotation(position, intent))) {
      const bool framed =
          kind == Kx3daUtil::kFeatureControlFrameKind || kind == Kx3daUtil::kDatumIdentifierKind;
      position = static_cast<LONG>(framed ? Side::kLowerSide : Side::kDefault);
    }
    // The host draws no annotation's own points, so it has none to anchor at.
    return E_FAIL;
  }
  return E_FAIL;
}

}  // namespace

namespace Kx3daUtil {

HRESULT ToPositionOnAnnotation(LONG& position, VARIANT& intent) {
  position = 0;
  KX_REQUIRE(intent.vt != VT_EMPTY && intent.vt != VT_NULL && intent.vt != VT_ERROR, E_FAIL);
  // Masking drops the by-reference flag, so VT_BYREF | VT_I4 (0x4003) is accepted as VT_I4 (3).
  // Other integer widths such as VT_I2 are refused.
  const VARTYPE base = intent.vt & VT_TYPEMASK;
  KX_REQUIRE(base == VT_I4 || base == VT_INT, E_FAIL);
  // Converts in place, which makes lVal valid to read below but also changes the caller's variant.
  KX_REQUIRE(SUCCEEDED(VariantChangeType(&intent, &intent, 0, VT_I4)), E_FAIL);
  for (const auto& [code, side] : kFramePoints) {
    // Only the side survives: the upper left and upper right codes both give the upper side. A
    // code that is not in the table leaves 0 and still succeeds.
    if (intent.lVal == code) {
      position = static_cast<LONG>(side);
    }
  }
  return S_OK;
}

HRESULT ComputeAnchorPoint(GeometryIntent* intent, ZmGePoint3d& point, LONG& position, LONG kind) {
  KX_REQUIRE(intent, E_FAIL);
  position = 0;
  CComPtr<IDispatch> geometry;
  KX_TRY(intent->get_Geometry(&geometry));
  const CComQIPtr<_IKxObjectSupport> support(geometry);
  KX_REQUIRE(support, E_FAIL);
  FBxPathedObject object;
  KX_TRY(support->GetPathedObject(&object));

  CComVariant where;
  // An intent that cannot tell its place is treated as one that names none, so the default place
  // is used instead of failing.
  if (intent->get_Intent(&where) != S_OK) {
    where.Clear();
  }
  if (!NamesNoPlace(where)) {
    CComVariant given;
    // An integer code or a fraction does not convert to an object, so those forms go on to
    // get_Point below.
    if (given.ChangeType(VT_DISPATCH, &where) == S_OK) {
      if (std::optional<ZmGePoint3d> found = ReadPoint(given.pdispVal)) {
        point = *found;
        return S_OK;
      }
    }
    // A place on the geometry named by a code or a fraction.
    CComPtr<Point> named;
    if (intent->get_Point(&named) == S_OK) {
      if (std::optional<ZmGePoint3d> found = ReadPoint(named)) {
        point = *found;
        return S_OK;
      }
    }
  }

  // These two kinds measure to the centre of a circle or ellipse. A radius dimension on the same
  // edge gets a point on the curve.
  const bool centreWanted = kind == kLinearDimensionKind || kind == kAngularDimensionKind;
  if (const FBxObject* held = object.Object(); held && held->MIxObj()) {
    const MIxENTITY& entity = held->MIxObj()->Entity();
    KX_REQUIRE(entity, E_FAIL);
    return ModelerPoint(entity, centreWanted, point);
  }
  if (const FBxObject* held = object.Object(); held && held->RDxObj()) {
    RDxObject* model = held->RDxObj()->Object();
    KX_REQUIRE(model, E_FAIL);
    return DesignModelPoint(model, where, centreWanted, kind, point, position);
  }
  return E_FAIL;
}

}  // namespace Kx3daUtil

/*
 * Keeps an annotation's anchor point on the model geometry it depends on. Compute matches the
 * anchor's brep id to a face, edge or vertex and works out the point there, using the constraint
 * among the dependencies for a face or an edge. On a face the place is held as two surface
 * parameters: DUx3daSurfaceParameters derives them from a point, and DUx3daSurfacePointAt turns
 * them back into one. These two have to agree on origin, axes and angles, or anchors would move
 * when recomputed.
 */
#include "annomodel/anchors.h"

#include <algorithm>
#include <cmath>

#include "dsgmodel/brep_id.h"
#include "dsgmodel/geometry.h"
#include "geomlib/angle.h"
#include "geomlibx/surfaces.h"

RSE_DEFINE_OBJECT(DUx3daAnchorPoint);
RSE_DEFINE_OBJECT(DUx3DAParametricPointConstraint);
RSE_DEFINE_OBJECT(DUx3DAStartPointConstraint);
RSE_DEFINE_OBJECT(DUx3DAEndPointConstraint);
RSE_DEFINE_OBJECT(DUx3DAArcCenterPointConstraint);
RSE_DEFINE_OBJECT(DUx3DASurfacePointConstraint);

// Filters the anchor's dependencies down to brep ids and geometry, in their order there.
// Constraints and other nodes are left out, and the result is empty if nothing matches.
RDxNodes DUx3daAnchorGeometryOf(const DUx3daAnchorPoint& anchor) {
  RDxNodes geometry;
  for (RDxNode* node : anchor.Dependencies()) {
    if (KxIsA<RDxBrepId, RDxGeometry>(node)) {
      geometry.push_back(node);
    }
  }
  return geometry;
}

namespace {

// The angle of the point about the axis, from 0 to 2 pi, and the frame it is measured in: the
// direction it starts from and the one a quarter turn on.
double AngleAbout(const ZmGeLine3d& axis, const ZmGePoint3d& point) {
  const ZmGeVector3d& along = axis.direction();
  const ZmGeVector3d start = along.perpendicular();
  const ZmGeVector3d quarter = along.cross(start);
  const ZmGeVector3d offset = point - axis.pointOnLine();
  const double angle = std::atan2(offset.dot(quarter), offset.dot(start));
  // atan2 answers from -pi to pi, so a negative angle gets a full turn added: -pi/2 becomes 3
  // pi/2.
  return angle < 0 ? angle + kTwoPi : angle;
}

// Moves the given point to the nearest one on the surface first, so it need not lie there exactly.
// The first parameter is the angle about the axis. The second is the height along it for a
// cylinder or cone, the latitude for a sphere and the angle round the tube for a torus.
std::optional<ZmGePoint2d> RoundParameters(const ZmGeRoundSurface& surface,
                                           const ZmGePoint3d& given) {
  const ZmGePoint3d point = surface.nearestPoint(given);
  const ZmGeLine3d& axis = surface.axis();
  const ZmGeVector3d& along = axis.direction();
  const ZmGeVector3d fromOrigin = point - axis.pointOnLine();
  const double height = fromOrigin.dot(along);
  const double u = AngleAbout(axis, point);
  switch (surface.type()) {
    case ZmGeEntityKind::kCylinder:
    case ZmGeEntityKind::kCone:
      return ZmGePoint2d(u, height);
    case ZmGeEntityKind::kSphere: {
      const double radius = fromOrigin.length();
      // A point at the centre has no latitude, and the division below would be by zero.
      if (radius <= 0) {
        return std::nullopt;
      }
      // Rounding can take the ratio just past 1, where asin gives NaN, hence the clamp. A height
      // of 1 on a radius of 2 gives asin(0.5), or pi/6.
      return ZmGePoint2d(u, std::asin(std::clamp(height / radius, -1.0, 1.0)));
    }
    case ZmGeEntityKind::kTorus: {
      const auto& torus = static_cast<const ZmGeTorus&>(surface);
      const double out = (fromOrigin - along * height).length();
      // Measures from the centre of the tube, which lies the major radius out from the axis. With
      // a major radius of 5, a point 5 out and 1 up gives atan2(1, 0), a quarter turn.
      return ZmGePoint2d(u, std::atan2(height, out - torus.majorRadius()));
    }
    default:
      return std::nullopt;
  }
}

// The direction square to the axis at the angle about it, as `AngleAbout` measures it.
ZmGeVector3d RadialAt(const ZmGeLine3d& axis, double angle) {
  const ZmGeVector3d& along = axis.direction();
  // Has to start from the same perpendicular as AngleAbout and turn the same way, or a stored
  // angle would come back as a point elsewhere round the axis.
  const ZmGeVector3d start = along.perpendicular().normalized();
  const ZmGeVector3d quarter = along.cross(start).normalized();
  return start * std::cos(angle) + quarter * std::sin(angle);
}

// The inverse of RoundParameters, case by case. A change to what a parameter means in one has to
// be made in the other too.
std::optional<ZmGePoint3d> RoundPointAt(const ZmGeRoundSurface& surface,
                                        const ZmGePoint2d& parameters) {
  const ZmGeLine3d& axis = surface.axis();
  const ZmGeVector3d along = axis.direction().normalized();
  const ZmGeVector3d radial = RadialAt(axis, parameters.x);
  const ZmGePoint3d& origin = axis.pointOnLine();
  switch (surface.type()) {
    case ZmGeEntityKind::kCylinder: {
      const double radius = static_cast<const ZmGeCylinder&>(surface).radius();
      return origin + along * parameters.y + radial * radius;
    }
    case ZmGeEntityKind::kCone: {
      const auto& cone = static_cast<const ZmGeCone&>(surface);
      // The radius changes evenly with the height: a base radius of 2 and a half angle of 45
      // degrees give 5 at height 3.
      const double radius = cone.baseRadius() + parameters.y * std::tan(cone.halfAngle());
      return origin + along * parameters.y + radial * radius;
    }
    case ZmGeEntityKind::kSphere: {
      const double radius = static_cast<const ZmGeSphere&>(surface).radius();
      return origin + (radial * std::cos(parameters.y) + along * std::sin(parameters.y)) * radius;
    }
    case ZmGeEntityKind::kTorus: {
      const auto& torus = static_cast<const ZmGeTorus&>(surface);
      const double out = torus.majorRadius() + torus.minorRadius() * std::cos(parameters.y);
      return origin + radial * out + along * (torus.minorRadius() * std::sin(parameters.y));
    }
    default:
      return std::nullopt;
  }
}

// Where on the edge the point constraint puts the anchor; nothing for an edge without a centre
// asked for its centre.
std::optional<ZmGePoint3d> EdgePointOf(const MIxEDGE& edge, const RDxNode& place) {
  const ZmGeCurve3d* curve = edge.Curve();
  if (!curve) {
    return std::nullopt;
  }
  if (KxIsA<DUx3DAStartPointConstraint>(&place)) {
    return curve->startPoint();
  }
  if (KxIsA<DUx3DAEndPointConstraint>(&place)) {
    return curve->endPoint();
  }
  if (KxIsA<DUx3DAArcCenterPointConstraint>(&place)) {
    return edge.Center();
  }
  const auto* along = KxMetaCast<DUx3DAParametricPointConstraint>(&place);
  if (!along) {
    return std::nullopt;
  }
  // The parameter is a fraction of the edge's length, not of the curve's own parameter range: 0.25
  // on an edge of length 8 lies 2 along it from the start.
  return curve->pointAt(curve->paramAtLength(curve->length() * along->GetNormalizedParameter()));
}

}  // namespace

HRESULT DUx3daAnchorPoint::Compute() {
  const RDxBrepId* id = nullptr;
  const RDxNode* place = nullptr;
  for (const RDxNode* input : Dependencies()) {
    if (const auto* brepId = KxMetaCast<RDxBrepId>(input)) {
      id = brepId;
    } else if (!KxIsA<RDxGeometry, DUx3DAnnotation>(input)) {
      // Whatever is neither a brep id, geometry nor an annotation counts as the constraint that
      // says where on the entity the point lies. If there are several, the last one wins.
      place = input;
    }
  }
  // An anchor without a brep id follows no geometry, so it keeps its point and this counts as
  // success.
  if (!id) {
    return S_OK;
  }
  const MIxENTITY entity = id->Match();
  // The id no longer finds its entity. The compute fails and the stored point stays as it was.
  if (!entity) {
    return E_INVALIDARG;
  }
  std::optional<ZmGePoint3d> point;
  switch (entity.Kind()) {
    case MIxKind::kFace: {
      const auto* surface = KxMetaCast<DUx3DASurfacePointConstraint>(place);
      // A surface without parameters in closed form keeps the point where it was put.
      if (!surface || !surface->GetParameters()) {
        return S_OK;
      }
      point = DUx3daSurfacePointAt(MIxFACE(entity), *surface->GetParameters());
      break;
    }
    case MIxKind::kEdge:
      // An edge needs a constraint to say where on it, so without one no point results and the
      // compute fails below. A vertex needs none.
      point = place ? EdgePointOf(MIxEDGE(entity), *place) : std::nullopt;
      break;
    case MIxKind::kVertex:
      if (const ZmGePoint3d* vertex = MIxVERTEX(entity).Point()) {
        point = *vertex;
      }
      break;
    default:
      break;
  }
  if (!point) {
    return E_INVALIDARG;
  }
  // The point is written only when it differs, so a compute that moves nothing leaves the stored
  // value untouched.
  if (!point->isEqualTo(*point_)) {
    point_.Set(*point);
  }
  return S_OK;
}

std::optional<ZmGePoint3d> DUx3daSurfacePointAt(const MIxFACE& face,
                                                const ZmGePoint2d& parameters) {
  if (const ZmGePlane* plane = face.Plane()) {
    return plane->pointOnPlane() + plane->xAxis() * parameters.x + plane->yAxis() * parameters.y;
  }
  if (const ZmGeRoundSurface* surface = face.RoundSurface()) {
    return RoundPointAt(*surface, parameters);
  }
  return std::nullopt;
}

std::optional<ZmGePoint2d> DUx3daSurfaceParameters(const MIxFACE& face, const ZmGePoint3d& point) {
  if (const ZmGePlane* plane = face.Plane()) {
    const ZmGeVector3d offset = point - plane->pointOnPlane();
    // Only the offset along the plane's two axes is kept, so a point off the plane loses its
    // distance from it. An offset of 3 along x and 4 along y gives (3, 4), which
    // DUx3daSurfacePointAt adds back to the same plane point.
    return ZmGePoint2d(offset.dot(plane->xAxis()), offset.dot(plane->yAxis()));
  }
  if (const ZmGeRoundSurface* surface = face.RoundSurface()) {
    return RoundParameters(*surface, point);
  }
  return std::nullopt;
}

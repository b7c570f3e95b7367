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
  return angle < 0 ? angle + kTwoPi : angle;
}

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
      if (radius <= 0) {
        return std::nullopt;
      }
      return ZmGePoint2d(u, std::asin(std::clamp(height / radius, -1.0, 1.0)));
    }
    case ZmGeEntityKind::kTorus: {
      const auto& torus = static_cast<const ZmGeTorus&>(surface);
      const double out = (fromOrigin - along * height).length();
      return ZmGePoint2d(u, std::atan2(height, out - torus.majorRadius()));
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<ZmGePoint2d> DUx3daSurfaceParameters(const MIxFACE& face, const ZmGePoint3d& point) {
  if (const ZmGePlane* plane = face.Plane()) {
    const ZmGeVector3d offset = point - plane->pointOnPlane();
    return ZmGePoint2d(offset.dot(plane->xAxis()), offset.dot(plane->yAxis()));
  }
  if (const ZmGeRoundSurface* surface = face.RoundSurface()) {
    return RoundParameters(*surface, point);
  }
  return std::nullopt;
}

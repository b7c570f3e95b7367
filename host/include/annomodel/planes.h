#pragma once

#include <optional>
#include <span>
#include <vector>

#include "geomlib/plane.h"
#include "paramcore/constraint.h"

// A plane on which annotations lie, with the horizontal that their text follows as its x axis.
// It is a helper of the annotations on it, and goes with the last of them.
class KX_HOST_API DUx3daOrientedPlaneConstraint : public RDxConstraint {
  RSE_OBJECT(DUx3daOrientedPlaneConstraint, RDxConstraint);

  explicit DUx3daOrientedPlaneConstraint(const ZmGePlane& plane = {}, double rotation = 0)
      : plane_(this, plane), rotation_(this, rotation) {}

  LONG GetTypeCode() const override;

  const ZmGePlane& GetPlane() const { return *plane_; }
  void SetPlane(const ZmGePlane& plane) { plane_.Set(plane); }
  // How far the horizontal was turned about the normal, in radians.
  double GetRotateHorizontal() const { return *rotation_; }
  void SetRotateHorizontal(double rotation) { rotation_.Set(rotation); }

 private:
  RSeField<ZmGePlane> plane_;
  RSeField<double> rotation_;
};

// A direction from which annotations are read.
class KX_HOST_API DUx3daView : public RDxConstraint {
  RSE_OBJECT(DUx3daView, RDxConstraint);
};

// What the plane finder knows of one piece of geometry that an annotation is to stand on: the
// plane it lies in, when it is planar, and the point on it that is meant, when one is.
struct DUx3daPlaneFinderGeometry {
  std::optional<ZmGePlane> ownPlane;
  std::optional<ZmGePoint3d> point;
};

// Proposes the planes that an annotation could lie on.
namespace DUx3daPlaneFinderUtil {

// The own planes of the geometry, in order; when none has one, the three planes through the
// first point given, normal to z, to y and to x. Nothing when no geometry gives either.
KX_HOST_API std::vector<ZmGePlane> FindPlanes(std::span<const DUx3daPlaneFinderGeometry> geometry);

}  // namespace DUx3daPlaneFinderUtil

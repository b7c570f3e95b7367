#pragma once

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

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "geomlib/plane.h"
#include "objstore/ref.h"
#include "paramcore/constraint.h"

class RDxBrepId;

// The id of a face, edge or vertex that a helper of an annotation follows; null for anything
// else, such as work geometry of the model.
KX_HOST_API RDxBrepId* DUx3daFollowedId(const RDxNode* geometry);

// Appends such a helper with its id: what an annotation's node owns of the geometry it refers
// to. Anything else is left out.
KX_HOST_API void DUx3daAppendFollower(RDxNode* geometry, RDxNodes& owned);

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

  // What it was taken from: a helper that follows a face through its id, or a work plane; null
  // for a plane given as it is.
  RDxNode* GetRefPlane() const { return reference_->get(); }
  void SetRefPlane(RDxNode* reference) { reference_.Set(reference); }
  // What its horizontal follows: a helper that follows an edge through its id, or a work axis;
  // null for a horizontal turned by an angle.
  RDxNode* GetHorizontal() const { return horizontal_->get(); }
  void SetHorizontal(RDxNode* horizontal) { horizontal_.Set(horizontal); }

  // The helpers that it follows faces and edges by go with it, and their ids.
  RDxNodes GetOwnedNodes() const override;

 private:
  RSeField<ZmGePlane> plane_;
  RSeField<double> rotation_;
  RSeField<RSeRef<RDxNode>> reference_{this};
  RSeField<RSeRef<RDxNode>> horizontal_{this};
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

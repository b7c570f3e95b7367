#pragma once

#include <optional>

#include "annomodel/annotations.h"
#include "geomlib/point.h"
#include "modelquery/entity.h"
#include "paramcore/constraint.h"

// A point at which an annotation is attached: on the model geometry that it depends on, or on
// a point of another annotation. The point constraints between the geometry and the anchor say
// where on the geometry it sits.
class KX_HOST_API DUx3daAnchorPoint : public RDxConstraint {
  RSE_OBJECT(DUx3daAnchorPoint, RDxConstraint);

  explicit DUx3daAnchorPoint(const ZmGePoint3d& point = {}) : point_(this, point) {}

  const ZmGePoint3d& GetPoint() const { return *point_; }
  void SetPoint(const ZmGePoint3d& point) { point_.Set(point); }

  // Through which occurrences, from the annotation's document down, the geometry is reached.
  const DUx3daOccurrencePath& GetOccurrencePath() const { return *occurrencePath_; }
  void SetOccurrencePath(DUx3daOccurrencePath path) { occurrencePath_.Set(std::move(path)); }

  // The annotation on whose point it lies; null for an anchor on model geometry.
  DUx3DAnnotation* GetAnnotationOfPoint() const { return onAnnotation_.Get(); }
  void SetAnnotationOfPoint(DUx3DAnnotation* annotation) { onAnnotation_.Set(annotation); }

 protected:
  // An anchor on a face, an edge or a vertex lies where its point constraint says on the entity
  // as it is now, so that it follows the entity; it fails when the entity is gone.
  HRESULT Compute() override;

 private:
  RSeField<ZmGePoint3d> point_;
  RSeField<DUx3daOccurrencePath> occurrencePath_{this};
  RDxLink<DUx3DAnnotation> onAnnotation_{this};
};

// An anchor at a fraction of the way along its curve, from 0 at its start to 1 at its end.
class KX_HOST_API DUx3DAParametricPointConstraint : public RDxConstraint {
  RSE_OBJECT(DUx3DAParametricPointConstraint, RDxConstraint);

  explicit DUx3DAParametricPointConstraint(double parameter = 0) : parameter_(this, parameter) {}

  double GetNormalizedParameter() const { return *parameter_; }

 private:
  RSeField<double> parameter_;
};

// An anchor at its curve's start.
class KX_HOST_API DUx3DAStartPointConstraint : public RDxConstraint {
  RSE_OBJECT(DUx3DAStartPointConstraint, RDxConstraint);
};

// An anchor at its curve's end.
class KX_HOST_API DUx3DAEndPointConstraint : public RDxConstraint {
  RSE_OBJECT(DUx3DAEndPointConstraint, RDxConstraint);
};

// An anchor at the centre of its arc or circle.
class KX_HOST_API DUx3DAArcCenterPointConstraint : public RDxConstraint {
  RSE_OBJECT(DUx3DAArcCenterPointConstraint, RDxConstraint);
};

// An anchor on its face, at the anchor's own point: where on the face's surface that lies, for
// a surface that has parameters in closed form (`DUx3daSurfaceParameters`).
class KX_HOST_API DUx3DASurfacePointConstraint : public RDxConstraint {
  RSE_OBJECT(DUx3DASurfacePointConstraint, RDxConstraint);

  explicit DUx3DASurfacePointConstraint(std::optional<ZmGePoint2d> parameters = {})
      : parameters_(this, parameters) {}

  // Nothing for a face whose surface has none.
  const std::optional<ZmGePoint2d>& GetParameters() const { return *parameters_; }

 private:
  RSeField<std::optional<ZmGePoint2d>> parameters_;
};

// Where on the surface of the face a point lies, once taken to the nearest point of that surface:
// - a plane: the distances along its x and y axes from its root;
// - a cylinder or cone: the angle about the axis, from 0 to 2 pi, from the direction square to
//   the axis that `ZmGeVector3d::perpendicular` gives and turning right-handed about the axis;
//   then the distance along the axis from its origin or base centre;
// - a sphere: that angle about its axis, then the latitude, from -pi/2 to pi/2;
// - a torus: that angle about its axis, then the angle about the tube, from outwards towards the
//   axis's direction.
// Nothing for a face of another surface, which has no parameters in closed form.
KX_HOST_API std::optional<ZmGePoint2d> DUx3daSurfaceParameters(const MIxFACE& face,
                                                               const ZmGePoint3d& point);

// The point of the face's surface at those parameters; nothing for a face of another surface.
KX_HOST_API std::optional<ZmGePoint3d> DUx3daSurfacePointAt(const MIxFACE& face,
                                                            const ZmGePoint2d& parameters);

// The geometry that an anchor on the model depends on, in the order given: ids of faces, edges
// and vertices, work geometry and sketch geometry.
KX_HOST_API RDxNodes DUx3daAnchorGeometryOf(const DUx3daAnchorPoint& anchor);

#pragma once

#include "dsgmodel/sketch3d/parallel3.h"

// Records the constraints of 3D sketches. There is no solver: a constraint moves nothing.
class IKxSketch3dConstraintOperations {
 public:
  virtual ~IKxSketch3dConstraintOperations() = default;

  // A line of the sketch held parallel to another line, a work axis or a work plane of its
  // part; or an entity held to an axis (a line) or a plane (a curve) of the part's origin, when
  // `target` is null. E_INVALIDARG for geometry of another kind or part.
  virtual HRESULT AddParallelConstraint(RDxSketch3d& sketch, RDxGeometry3& entity,
                                        RDxGeometry3* target, RDxParallelKind3 kind,
                                        RDxConstraint3*& constraint) = 0;

  virtual HRESULT DeleteConstraint(RDxSketch3d& sketch, RDxConstraint3& constraint) = 0;

  // Whether the constraint is the sketch's own to keep: none of its geometry is determined by
  // something outside the sketch.
  virtual HRESULT GetConstraintServiceFlag(RDxSketch3d& sketch, const RDxConstraint3& constraint,
                                           bool& flag) = 0;
};

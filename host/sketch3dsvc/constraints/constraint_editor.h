#pragma once

#include "sketch3dsvc/constraint_operations.h"

// Records the constraints of the 3D sketches of one part.
class KxSketch3dConstraintEditor final : public IKxSketch3dConstraintOperations {
 public:
  HRESULT AddParallelConstraint(RDxSketch3d& sketch, RDxGeometry3& entity, RDxGeometry3* target,
                                RDxParallelKind3 kind, RDxConstraint3*& constraint) override;
  HRESULT DeleteConstraint(RDxSketch3d& sketch, RDxConstraint3& constraint) override;
  HRESULT GetConstraintServiceFlag(RDxSketch3d& sketch, const RDxConstraint3& constraint,
                                   bool& flag) override;
};

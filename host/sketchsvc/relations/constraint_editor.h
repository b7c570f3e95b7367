/*
 * Declares the editor that adds geometric constraints to a sketch, tells whether one stands alone,
 * and deletes those that do.
 */
#pragma once

#include "sketchsvc/constraint_operations.h"

// Geometric constraints.
class KxSketchConstraintEditor final : public IKxSketchConstraintOperations {
 public:
  HRESULT AddConstraint(RDxPlanarSketch& sketch, const KxConstraintRequest& request,
                        RDxConstraint2*& constraint) override;
  bool StandsAlone(const RDxConstraint2& constraint) override;
  HRESULT DeleteConstraint(RDxConstraint2& constraint) override;
};

#pragma once

#include <vector>

#include "dsgmodel/sketch/constraint2.h"
#include "dsgmodel/sketch/sketch.h"

// A geometric constraint to be made. A midpoint takes its curve and its point in either order.
struct KxConstraintRequest {
  RDxConstraintKind2 kind;
  RDxConstraintChoices choices = {};
  std::vector<RDxIGeometry2> entities = {};
};

// Records and deletes constraints. There is no solver, so they move nothing.
class IKxSketchConstraintOperations {
 public:
  virtual ~IKxSketchConstraintOperations() = default;

  // E_INVALIDARG for an entity of another sketch, of the wrong kind or named twice.
  virtual HRESULT AddConstraint(RDxPlanarSketch& sketch, const KxConstraintRequest& request,
                                RDxConstraint2*& constraint) = 0;

  // False for a constraint that is part of a pattern, a text box or a spline.
  virtual bool StandsAlone(const RDxConstraint2& constraint) = 0;

  // For dimensions too. E_FAIL unless the constraint stands alone.
  virtual HRESULT DeleteConstraint(RDxConstraint2& constraint) = 0;
};

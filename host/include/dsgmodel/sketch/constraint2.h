#pragma once

#include <utility>
#include <vector>

#include "dsgmodel/sketch/geometry2.h"
#include "paramcore/constraint.h"
#include "platform/export.h"

enum class RDxConstraintKind2 : unsigned {
  kCoincident = 25,
  kSplineFitPoint = 26,
  kInternal = 40,
};

// A relation among geometry of one sketch. It is deleted with any of its operands.
class KX_HOST_API RDxConstraint2 : public RDxConstraint {
  RSE_OBJECT(RDxConstraint2, RDxConstraint);

  using Operands = std::vector<RDxGeometry2*>;

  RDxConstraint2(RDxConstraintKind2 kind, Operands operands);

  RDxConstraintKind2 GetKind() const { return kind_; }

  const Operands& GetGeometries() const { return operands_.Items(); }
  void SetGeometries(Operands operands);

  // The constraints that name the geometry, in the order in which they came to.
  static std::vector<RDxConstraint2*> On(const RDxGeometry2& geometry);

 private:
  const RDxConstraintKind2 kind_;
  RSeList<RDxGeometry2*> operands_{this};
};

/*
 * Keeps the operands of a constraint and its dependencies in step, and finds the constraints that
 * name a given geometry.
 */
#include "dsgmodel/sketch/constraint2.h"

#include <algorithm>

RSE_DEFINE_OBJECT(RDxConstraint2);

RDxConstraint2::RDxConstraint2(RDxConstraintKind2 kind, Operands operands) : kind_(kind) {
  SetGeometries(std::move(operands));
}

void RDxConstraint2::SetGeometries(Operands operands) {
  // Must come before the assignment, which replaces the old operands and moves the new ones away.
  ReplaceDependencies(operands_, operands);
  operands_.Assign(std::move(operands));
}

std::vector<RDxConstraint2*> RDxConstraint2::On(const RDxGeometry2& geometry) {
  auto constraints = geometry.Dependents().Items<RDxConstraint2>();
  std::erase_if(constraints, [&](const RDxConstraint2* constraint) {
    return std::ranges::count(constraint->GetGeometries(), &geometry) == 0;
  });
  return constraints;
}

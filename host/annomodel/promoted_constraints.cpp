/*
 * Finds a dimension's promoted constraint through its attribute; without that attribute the result
 * is null.
 */
#include "annomodel/promoted_constraints.h"

RSE_DEFINE_OBJECT(DUxPromotedConstraintAttr);

RSeIDed* DUxPromotedConstraintOf(const DUx3DDimension& dimension) {
  const auto* promoted = KxFindAttribute<DUxPromotedConstraintAttr>(&dimension);
  return promoted ? promoted->GetConstraint() : nullptr;
}

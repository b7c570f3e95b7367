#pragma once

#include "annomodel/dimensions.h"
#include "paramcore/attribute.h"

// Marks a model dimension as the one that shows a sketch or feature dimension of the part: its
// promoted constraint, which the dimension does not own.
class KX_HOST_API DUxPromotedConstraintAttr : public RDxAttribute {
  RSE_OBJECT(DUxPromotedConstraintAttr, RDxAttribute);

  explicit DUxPromotedConstraintAttr(RSeIDed* constraint = nullptr)
      : constraint_(this, RSeRef<RSeIDed>(constraint)) {}

  // Null once it is deleted.
  RSeIDed* GetConstraint() const { return constraint_->get(); }

 private:
  RSeField<RSeRef<RSeIDed>> constraint_;
};

// The dimension's promoted constraint; null for none.
KX_HOST_API RSeIDed* DUxPromotedConstraintOf(const DUx3DDimension& dimension);

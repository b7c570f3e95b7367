#pragma once

#include "idl/sketch/relations/dimension_constraints_serve.h"
#include "sketch/relations/constraint.h"
#include "sketch/relations/dimension_base.h"

// One kind of dimension, whose shared members CKxSketchDimensionBase serves.
template <class Plain, class Proxy, LONG kType>
class CKxSketchDimension : public CKxSketchConstraint<Plain, Proxy, kType, CKxSketchDimensionBase> {
 public:
  using CKxSketchDimension::CKxSketchConstraint::CKxSketchConstraint;

  // The interfaces of distances pick among these.
  HRESULT get_TangencyPointOne(Point2d** result) { return this->GetTangencyPoint(0, result); }
  HRESULT get_TangencyPointTwo(Point2d** result) { return this->GetTangencyPoint(1, result); }
};

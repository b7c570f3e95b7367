/*
 * Answers the questions that are particular to some kinds of dimension. Each getter checks or
 * clears its out pointer, fetches the constraint node again and derives the answer from the node's
 * kind or operands, so no result is kept here between calls.
 */
#include "sketch/relations/dimension_kinds.h"

#include <algorithm>

#include "sketch/base/sketch_base.h"
#include "sketch/relations/orientation.h"

HRESULT CKxEllipseRadiusDimConstraint::get_IsMajorRadius(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxConstraint2* dimension = nullptr;
  KX_TRY(GetNode(dimension));
  return KxGetFlag(dimension->GetKind() == RDxConstraintKind2::kMajorRadius, value);
}

HRESULT CKxOffsetDimConstraint::get_Line(SketchLine** result) {
  KX_CLEAR_OUT(result);
  std::size_t line = 0;
  KX_TRY(FindLine(line));
  return GetEntity(line, result);
}

HRESULT CKxOffsetDimConstraint::get_Entity(SketchEntity** result) {
  KX_CLEAR_OUT(result);
  std::size_t line = 0;
  KX_TRY(FindLine(line));
  // FindLine yields 0 or 1 for exactly two operands, so the subtraction names the other one: a
  // line at 1 leaves the entity at 0.
  return GetEntity(1 - line, result);
}

HRESULT CKxOffsetDimConstraint::FindLine(std::size_t& position) const {
  RDxConstraint2* dimension = nullptr;
  KX_TRY(GetNodeOfOperands(2, E_UNEXPECTED, dimension));
  // Operand 0 wins if both are lines; otherwise operand 1 is taken by elimination.
  position = RDxILine2(dimension->GetOperand(0)) ? 0 : 1;
  return S_OK;
}

HRESULT CKxOffsetSplineDimConstraint::get_Spline(SketchSpline** result) {
  KX_CLEAR_OUT(result);
  RDxIOffsetCurve2 curve;
  KX_TRY(GetOffsetCurve(curve));
  // The parent spline is not an operand of the dimension, so it is reached through the offset
  // curve and looked up in the owner sketch.
  const RDxISpline2 parent(curve.GetParentCurveSOG());
  KX_REQUIRE(parent, E_FAIL);
  return GetOwnerSketch().GetEntityObject(parent, KX_IID_AND_OUT(result));
}

HRESULT CKxOffsetSplineDimConstraint::get_OffsetSpline(SketchOffsetSpline** result) {
  KX_CLEAR_OUT(result);
  RDxIOffsetCurve2 curve;
  // Only the check matters here: it fails unless the single operand is an offset curve.
  KX_TRY(GetOffsetCurve(curve));
  return GetEntity(0, result);
}

HRESULT CKxOffsetSplineDimConstraint::GetOffsetCurve(RDxIOffsetCurve2& curve) const {
  RDxConstraint2* dimension = nullptr;
  KX_TRY(GetNodeOfOperands(1, E_UNEXPECTED, dimension));
  curve = RDxIOffsetCurve2(dimension->GetOperand(0));
  return curve ? S_OK : E_FAIL;
}

HRESULT CKxTwoPointDistanceDimConstraint::get_Orientation(DistanceOrientationEnum* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxConstraint2* dimension = nullptr;
  KX_TRY(GetNode(dimension));
  const auto row =
      std::ranges::find(kDistanceOrientations, dimension->GetKind(), &KxDistanceOrientation::kind);
  // A kind without a row has no orientation to report; kVerticalDistance, for example, gives
  // kAlongSketchY.
  KX_REQUIRE(row != std::end(kDistanceOrientations), E_UNEXPECTED);
  return KxGetValue(row->orientation, value);
}

/*
 * Implements the queries that certain geometric constraints add to their entities. Most read the
 * operands of the constraint node and judge them by type or identity, without comparing
 * coordinates. The text box query goes further and searches the sketch for the text that owns the
 * frame's anchor point.
 */
#include "sketch/relations/geometric_kinds.h"

#include <cstddef>

#include "core/factory/private_factory.h"
#include "dsgmodel/sketch/string.h"

HRESULT CKxCoincidentConstraint::get_PointAtCurveEnd(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxConstraint2* constraint = nullptr;
  KX_TRY(GetNodeOfOperands(2, E_FAIL, constraint));
  // The point may be either operand. With two points, operand 0 counts as the point and the curve
  // view is null, so the answer is false.
  const bool pointFirst = !RDxIPoint2(constraint->GetOperand(0)).IsNull();
  const RDxSketchOccGeom point = constraint->GetOperand(pointFirst ? 0 : 1).GetSketchOccGeom();
  const RDxICurve2 curve(constraint->GetOperand(pointFirst ? 1 : 0));
  // The bounds test comes first because an unbounded curve has no ends to compare. A point that
  // merely lies at the same place as an end does not count.
  const bool atEnd = curve && curve.IsBounded() &&
                     (point == curve.GetStartPointSOG() || point == curve.GetEndPointSOG());
  return KxGetFlag(atEnd, value);
}

HRESULT CKxConcentricConstraint::get_InvolvesPoint(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxConstraint2* constraint = nullptr;
  KX_TRY(GetNodeOfOperands(2, E_FAIL, constraint));
  return KxGetFlag(RDxIPoint2(constraint->GetOperand(0)) || RDxIPoint2(constraint->GetOperand(1)),
                   value);
}

template <class Curve>
HRESULT CKxMidpointConstraint::GetCurve(Curve** result) {
  KX_CLEAR_OUT(result);
  CComPtr<SketchEntity> entity;
  KX_TRY(GetEntity(0, &entity));
  *result = CComQIPtr<Curve>(entity).Detach();
  return S_OK;
}

HRESULT CKxMidpointConstraint::get_Line(SketchLine** result) {
  return GetCurve(result);
}

HRESULT CKxMidpointConstraint::get_Arc(SketchArc** result) {
  return GetCurve(result);
}

HRESULT CKxTextBoxConstraint::get_TextBox(TextBox** result) {
  // Four lines and four corners, the last of which anchors the text.
  constexpr std::size_t kFrameSize = 8;

  KX_CLEAR_OUT(result);
  RDxConstraint2* frame = nullptr;
  KX_TRY(GetNodeOfOperands(kFrameSize, E_UNEXPECTED, frame));
  const auto* anchor = KxMetaCast<RDxPoint2>(frame->GetGeometries().back());
  KX_REQUIRE(anchor, E_FAIL);
  for (RDxString* text : anchor->GetPlanarSketch()->GetText()) {
    // Each text is tied to its anchor point as a predecessor, which is the only link from frame to
    // text.
    const auto* point = RDxFragment::GetFirstTypePredecessor<RDxPoint2>(*text);
    KX_REQUIRE(point, E_FAIL);
    if (point == anchor) {
      return Factory()->GetObjectFromRefInContext(text, Occurrence(), KX_IID_AND_OUT(result));
    }
  }
  return E_FAIL;
}

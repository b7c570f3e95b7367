/*
 * Gives circles, ellipses and their arcs a shape from a center, sizes and, for an arc, two end
 * points. A bounded conic is built whole and then cut by TrimToEnds in the stored direction.
 * Transforming turns that direction in the base class and scales the sizes in the derived ones.
 */
#include "dsgmodel/sketch/conic2.h"

#include "apikit/early_return.h"
#include "idl/sketch/codes.h"

namespace {

double ScaleOf(const ZmGeMatrix2d& matrix) {
  // The length of one axis stands for the scale in both, which holds for matrices that scale
  // evenly.
  return matrix.xAxis().length();
}

}  // namespace

RSE_DEFINE_OBJECT(RDxConic2);
RSE_DEFINE_OBJECT(RDxArc2);
RSE_DEFINE_OBJECT(RDxEllipticArc2);

RDxConic2::RDxConic2(RDxPlanarSketch& sketch, RDxPoint2* center, const RDxArcEnds& ends)
    : RDxCurve2(sketch, ends.start ? RDxPoints2{center, ends.start, ends.end} : RDxPoints2{center}),
      counterClockwise_(this, ends.counterClockwise) {}

void RDxConic2::TransformShape(const ZmGeMatrix2d& matrix) {
  // A negative determinant means a mirror image, in which the same arc runs the other way round.
  if (matrix.determinant() < 0) {
    counterClockwise_.Set(!IsCounterClockwise());
  }
}

void RDxConic2::TrimToEnds(ZmGeConicArc<2>& whole) const {
  if (!IsBounded()) {
    return;
  }
  // Reversing comes before the parameters are read, as they are measured along the curve's own
  // direction. With the start to the right of the center and the end above it, counterclockwise
  // keeps the quarter between them and clockwise the other three quarters.
  if (!IsCounterClockwise()) {
    whole.reverseParam();
  }
  const double start = whole.paramInDirection(GetStartPoint()->GetPosition() - Center());
  const double end = whole.paramInDirection(GetEndPoint()->GetPosition() - Center());
  whole.trimTo({start, start + ZmGeSweepBetween(start, end)});
}

HRESULT RDxConic2::Compute() {
  // Ends that coincide leave open whether the arc is nothing or a full turn.
  KX_REQUIRE(!IsBounded() || GetStartPoint()->GetPosition() != GetEndPoint()->GetPosition(),
             E_INVALIDARG);
  return RDxCurve2::Compute();
}

LONG RDxArc2::GetTypeCode() const {
  return IsCircle() ? kSketchCircleObject : kSketchArcObject;
}

double RDxArc2::GetRadius() const {
  // An arc has no radius of its own: it follows the distance from the center to the start point,
  // and the end point gives only a direction.
  return IsCircle() ? *circleRadius_ : Center().distanceTo(GetStartPoint()->GetPosition());
}

ZmGeCircArc2d RDxArc2::GetArc() const {
  ZmGeCircArc2d arc(Center(), GetRadius());
  TrimToEnds(arc);
  return arc;
}

void RDxArc2::TransformShape(const ZmGeMatrix2d& matrix) {
  RDxConic2::TransformShape(matrix);
  SetCircleRadius(*circleRadius_ * ScaleOf(matrix));
}

LONG RDxEllipticArc2::GetTypeCode() const {
  return IsBounded() ? kSketchEllipticalArcObject : kSketchEllipseObject;
}

ZmGeEllipArc2d RDxEllipticArc2::GetEllipArc() const {
  ZmGeEllipArc2d arc(Center(), GetMajorAxis(), GetMajorRadius(), GetMinorRadius());
  TrimToEnds(arc);
  return arc;
}

void RDxEllipticArc2::TransformShape(const ZmGeMatrix2d& matrix) {
  RDxConic2::TransformShape(matrix);
  const double scale = ScaleOf(matrix);
  SetAxes({matrix * GetMajorAxis(), GetMajorRadius() * scale, GetMinorRadius() * scale});
}

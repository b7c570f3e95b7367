/*
 * Measures a distance along an axis, an ellipse radius, the length of an arc and the distance of
 * an offset curve. Each Measure views its operands as the geometry it needs, gives no result if
 * one does not fit, and otherwise returns the value with two points. AddDimension uses that empty
 * result to refuse unsuitable entities.
 */
#include "lengths.h"

#include <cmath>

RSE_DEFINE_OBJECT(RDxAxisDistance2);
RSE_DEFINE_OBJECT(RDxEllipseRadius2);
RSE_DEFINE_OBJECT(RDxArcLength2);
RSE_DEFINE_OBJECT(RDxOffsetDistance2);

std::optional<RDxMeasurement> RDxAxisDistance2::Measure() const {
  const RDxIPoint2 from(GetOperand(0));
  const RDxIPoint2 to(GetOperand(1));
  if (!from || !to) {
    return std::nullopt;
  }
  const ZmGeVector2d step = to.GetPosition() - from.GetPosition();
  const bool horizontal = GetKind() == RDxConstraintKind2::kHorizontalDistance;
  // The step has a sign but the value does not: from (1, 5) to (4, 3) the step is (3, -2), so 3
  // horizontally or 2 vertically. The places stay the points themselves, not their projections on
  // the axis.
  return RDxMeasurement{std::abs(horizontal ? step.x : step.y),
                        {from.GetPosition(), to.GetPosition()}};
}

std::optional<RDxMeasurement> RDxEllipseRadius2::Measure() const {
  const RDxIEllipticArc2 curve(GetOperand(0));
  if (!curve) {
    return std::nullopt;
  }
  const ZmGeEllipArc2d ellipse = curve.GetEllipArc();
  const bool isMajor = GetKind() == RDxConstraintKind2::kMajorRadius;
  const double radius = isMajor ? ellipse.majorRadius() : ellipse.minorRadius();
  const ZmGeVector2d& axis = isMajor ? ellipse.majorAxis() : ellipse.minorAxis();
  return RDxMeasurement{radius, {ellipse.center(), ellipse.center() + axis * radius}};
}

std::optional<RDxMeasurement> RDxArcLength2::Measure() const {
  const RDxIArc2 curve(GetOperand(0));
  // A full circle gives no measurement, as it has no separate ends to report.
  if (!curve || curve.IsCircle()) {
    return std::nullopt;
  }
  const ZmGeCircArc2d arc = curve.GetArc();
  return RDxMeasurement{arc.length(), {arc.startPoint(), arc.endPoint()}};
}

std::optional<RDxMeasurement> RDxOffsetDistance2::Measure() const {
  const RDxIOffsetCurve2 offset(GetOperand(0));
  if (!offset) {
    return std::nullopt;
  }
  // The offset of a curve in a block does not know through which instance it saw that curve.
  const RDxICurve2 parent(offset.GetParentCurveSOG());
  if (!parent || parent.GetPlanarSketch() != offset.GetPlanarSketch()) {
    return std::nullopt;
  }
  // The distance is taken at one spot only, from the offset's start to the nearest point of the
  // parent.
  const ZmGePoint2d to = offset.GetStartPosition();
  const ZmGePoint2d from = parent.AllocZmGeCurve2d()->nearestPoint(to);
  return RDxMeasurement{from.distanceTo(to), {from, to}};
}

/*
 * Measures two kinds of angle, one between two lines and one through three points. Both come down
 * to a vertex and two leg vectors, which MeasureAngle turns into a value and three places with the
 * vertex in the middle. RDxAngle2 decides in its constructor which way each leg runs, and later
 * measurements reuse that choice.
 */
#include "angles.h"

#include <utility>

namespace {

std::optional<RDxMeasurement> MeasureAngle(const ZmGePoint2d& vertex, const ZmGeVector2d& firstLeg,
                                           const ZmGeVector2d& secondLeg) {
  if (!firstLeg.isDirection() || !secondLeg.isDirection()) {
    return std::nullopt;
  }
  return RDxMeasurement{firstLeg.angleTo(secondLeg),
                        {vertex + firstLeg, vertex, vertex + secondLeg}};
}

// Whether `line` leaves the side of `other` on which `point` lies.
bool RunsAwayFrom(const ZmGePoint2d& point, const ZmGeLine2d& line, const ZmGeLine2d& other) {
  // The cross products give the side of `other` for the point and for the line's heading, so a
  // negative product means opposite sides. With `other` along (1, 0) through the origin, point (1,
  // 2) and heading (0, -1) give 2 and -1, product -2: the leg is reversed. A point on `other`
  // gives 0 and reverses nothing.
  const ZmGeVector2d& across = other.direction();
  return across.cross(point - other.pointOnLine()) * across.cross(line.direction()) < 0;
}

ZmGeVector2d LegOn(const RDxILine2& line, bool reversed) {
  // The leg has the length of the whole segment, so the places lie that far from the vertex and
  // need not be the line's ends.
  const ZmGeVector2d leg = line.GetEndPosition() - line.GetStartPosition();
  return reversed ? -leg : leg;
}

}  // namespace

RSE_DEFINE_OBJECT(RDxAngle2);
RSE_DEFINE_OBJECT(RDxAngle3Points2);

RDxAngle2::RDxAngle2(Operands lines, const ZmGePoint2d& inside)
    : RDxDimension2(RDxConstraintKind2::kAngle, std::move(lines)) {
  const RDxILine2 first(GetOperand(0));
  const RDxILine2 second(GetOperand(1));
  if (first && second) {
    firstReversed_ = RunsAwayFrom(inside, first.GetLine(), second.GetLine());
    secondReversed_ = RunsAwayFrom(inside, second.GetLine(), first.GetLine());
  }
}

std::optional<RDxMeasurement> RDxAngle2::Measure() const {
  const RDxILine2 first(GetOperand(0));
  const RDxILine2 second(GetOperand(1));
  const std::optional<ZmGePoint2d> vertex =
      first && second ? first.GetLine().intersection(second.GetLine()) : std::nullopt;
  if (!vertex) {
    return std::nullopt;
  }
  return MeasureAngle(*vertex, LegOn(first, firstReversed_), LegOn(second, secondReversed_));
}

std::optional<RDxMeasurement> RDxAngle3Points2::Measure() const {
  const RDxIPoint2 vertex(GetOperand(0));
  const RDxIPoint2 first(GetOperand(1));
  const RDxIPoint2 third(GetOperand(2));
  if (!vertex || !first || !third) {
    return std::nullopt;
  }
  // The constructor stores the vertex as operand 0, although it takes it as its second argument.
  const ZmGePoint2d corner = vertex.GetPosition();
  return MeasureAngle(corner, first.GetPosition() - corner, third.GetPosition() - corner);
}

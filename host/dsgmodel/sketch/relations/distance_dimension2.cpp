/*
 * Measures the distance between two sketch operands, from a point, a line, a centre, or the near
 * or far side of an arc. PlaceOn finds the place on an operand that can settle it alone, Ends
 * works out the place on a line from the other operand, and Measure takes the distance between the
 * two. The side of an arc is kept in tangencies_ by operand position and turned into a point again
 * at each measurement, so it follows the arc.
 */
#include "dsgmodel/sketch/distance_dimension2.h"

#include <utility>

#include "idl/sketch/relations/codes.h"

namespace {

constexpr double kRadiiInDiameter = 2;

// Where a point is, or what a circle or an ellipse is centred on.
std::optional<ZmGePoint2d> CenterOf(const RDxIGeometry2& geometry) {
  const RDxICurve2 curve(geometry);
  const RDxIPoint2 point(curve ? curve.GetCenterSOG() : geometry.GetSketchOccGeom());
  return point ? std::optional(point.GetPosition()) : std::nullopt;
}

// The place of an operand from which its distance to `point` is taken.
std::optional<ZmGePoint2d> FacingPlace(const RDxIGeometry2& geometry, const ZmGePoint2d& point) {
  const RDxILine2 line(geometry);
  return line ? line.GetLine().nearestPoint(point) : CenterOf(geometry);
}

}  // namespace

RSE_DEFINE_OBJECT(RDxLinearDiametricAttribute);
RSE_DEFINE_OBJECT(RDxDistanceDimension2);

RDxDistanceDimension2::RDxDistanceDimension2(Operands operands)
    : RDxDimension2(RDxConstraintKind2::kDistance, std::move(operands)) {}

LONG RDxDistanceDimension2::GetTypeCode() const {
  if (GetGeometries().size() != 2) {
    return kGenericTypeCode;
  }
  // Tangency is tested ahead of the operand types, so a line and a tangent arc report the tangent
  // code and not the offset one.
  if (tangencies_->front() || tangencies_->back()) {
    return kTangentDistanceDimConstraintObject;
  }
  if (RDxILine2(GetOperand(0)) || RDxILine2(GetOperand(1))) {
    return kOffsetDimConstraintObject;
  }
  if (RDxIPoint2(GetOperand(0)) && RDxIPoint2(GetOperand(1))) {
    return kTwoPointDistanceDimConstraintObject;
  }
  return kGenericTypeCode;
}

std::optional<RDxMeasurement> RDxDistanceDimension2::Measure() const {
  const auto ends = Ends();
  if (!ends) {
    return std::nullopt;
  }
  const auto& [from, to] = *ends;
  // A linear diametric dimension shows double the distance: places 4 apart read as 8, while the
  // places themselves stay put.
  const double factor = IsLinearDiametric() ? kRadiiInDiameter : 1;
  return RDxMeasurement{from.distanceTo(to) * factor, {from, to}};
}

void RDxDistanceDimension2::SetTangency(std::size_t position, const ZmGePoint2d& point) {
  if (const RDxIArc2 arc{GetOperand(position)}) {
    const ZmGeVector2d spoke = (point - arc.GetArc().center()).normalized();
    auto tangencies = *tangencies_;
    // The side is kept relative to the other operand. With the other towards (1, 0), a spoke of
    // (-0.6, 0.8) gives -0.6 and faces away; a spoke at right angles gives 0 and does not.
    tangencies.at(position) = Tangency{spoke.dot(DirectionToOther(position)) < 0, spoke};
    tangencies_.Set(tangencies);
  }
}

std::optional<ZmGePoint2d> RDxDistanceDimension2::GetTangencyPoint(std::size_t position) const {
  const std::optional<Tangency>& tangency = tangencies_->at(position);
  const RDxIArc2 arc(GetOperand(position));
  if (!tangency || !arc) {
    return std::nullopt;
  }
  const ZmGeVector2d towards = DirectionToOther(position);
  const ZmGeVector2d side = tangency->facesAway ? -towards : towards;
  // When the other operand passes through the centre there is no direction to it, and the stored
  // spoke decides instead.
  const ZmGeVector2d spoke = side.isDirection() ? side : tangency->spoke;
  if (!spoke.isDirection()) {
    return std::nullopt;
  }
  return arc.GetArc().center() + spoke * arc.GetRadius();
}

// From the centre of an operand that has one; zero when the other passes through it.
ZmGeVector2d RDxDistanceDimension2::DirectionToOther(std::size_t position) const {
  // The operand must have a centre; both callers make sure of an arc first.
  const ZmGePoint2d center = *CenterOf(GetOperand(position));
  const ZmGePoint2d other = FacingPlace(GetOperand(1 - position), center).value_or(center);
  return other == center ? ZmGeVector2d() : (other - center).normalized();
}

// Nothing for a line, whose place follows from that on the other operand.
std::optional<ZmGePoint2d> RDxDistanceDimension2::PlaceOn(std::size_t position) const {
  return tangencies_->at(position) ? GetTangencyPoint(position) : CenterOf(GetOperand(position));
}

std::optional<std::array<ZmGePoint2d, 2>> RDxDistanceDimension2::Ends() const {
  const RDxILine2 firstLine(GetOperand(0));
  const RDxILine2 secondLine(GetOperand(1));
  std::optional<ZmGePoint2d> from = PlaceOn(0);
  std::optional<ZmGePoint2d> to = PlaceOn(1);
  // Two lines give no place of their own, so a parallel pair starts from the second line's start
  // point. Lines that are not parallel leave both ends empty, and there is no measure.
  if (firstLine && secondLine &&
      firstLine.GetLine().direction().isParallelTo(secondLine.GetLine().direction())) {
    to = secondLine.GetStartPosition();
  }

  if (firstLine && to) {
    from = firstLine.GetLine().nearestPoint(*to);
  } else if (secondLine && from) {
    to = secondLine.GetLine().nearestPoint(*from);
  }
  return from && to ? std::optional(std::array{*from, *to}) : std::nullopt;
}

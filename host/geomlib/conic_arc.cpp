/*
 * Represents an arc of a circle or ellipse by a centre, two perpendicular unit axes, two radii and
 * a range of angles, and evaluates it as centre + first semi-axis * cos + second semi-axis * sin.
 * The sweep is kept positive, so the direction of travel lives in the second axis: an arc that
 * runs backward has that axis flipped. Methods that change the arc therefore have to keep the axes
 * and the start angle in step.
 */
#include "geomlib/conic_arc.h"

#include <algorithm>

#include "numerics.h"

namespace {

constexpr double kGentleTurn = kPi / 8;

}  // namespace

template <int N>
ZmGeConicArc<N>::ZmGeConicArc(const Point& center, const Vector& firstAxis,
                              const Vector& secondAxis, double firstRadius, double secondRadius,
                              double startAngle, double sweepAngle)
    : center_(center),
      firstAxis_(firstAxis.normalized()),
      secondAxis_(secondAxis.orthoProject(firstAxis).normalized()),
      firstRadius_(firstRadius),
      secondRadius_(secondRadius),
      start_(ZmGeNormalizeAngle(sweepAngle < 0 ? -startAngle : startAngle)),
      sweep_(std::abs(sweepAngle)) {
  // The start was negated above, so flipping the axis here leaves the first point where it was: 30
  // degrees becomes -30, and with the second axis reversed its sine term comes out the same.
  if (sweepAngle < 0) {
    secondAxis_ = -secondAxis_;
  }
}

template <int N>
ZmGeVector3d ZmGeConicArc<N>::normal() const {
  if constexpr (N == 2) {
    return {0, 0, std::copysign(1.0, firstAxis_.cross(secondAxis_))};
  } else {
    return firstAxis_.cross(secondAxis_);
  }
}

template <int N>
double ZmGeConicArc<N>::paramInDirection(const Vector& direction) const {
  // The radii turn a direction into an ellipse parameter, which is not the visible angle. With
  // radii 2 and 1, the direction (1, 1) gives atan2(2, 1), about 63.4 degrees, whose point is
  // (0.89, 0.89).
  const double angle = std::atan2(direction.dot(secondAxis_) * firstRadius_,
                                  direction.dot(firstAxis_) * secondRadius_);
  return start_ + ZmGeNormalizeAngle(angle - start_);
}

// Every point of the whole curve, its span, its length and the area it bounds must be numbers
// that can be held.
template <int N>
bool ZmGeConicArc<N>::isValid() const {
  const double reach = std::max(firstRadius_, secondRadius_);
  const bool isHeld =
      std::isfinite(kTwoPi * reach) && std::isfinite(kTwoPi * reach * reach) &&
      (center_ + firstSemiAxis()).isFinite() && (center_ - firstSemiAxis()).isFinite() &&
      (center_ + secondSemiAxis()).isFinite() && (center_ - secondSemiAxis()).isFinite();
  return center_.isFinite() && firstAxis_.isDirection() && secondAxis_.isDirection() &&
         ZmGeIsSize(firstRadius_) && ZmGeIsSize(secondRadius_) && std::isfinite(start_) &&
         ZmGeIsSize(sweep_) && sweep_ <= kTwoPi + ZmGeContext::gTol.equalVector() && isHeld;
}

template <int N>
void ZmGeConicArc<N>::transformBy(const ZmGeMatrix<N>& matrix) {
  center_.transformBy(matrix);
  Vector first = matrix * firstSemiAxis();
  Vector second = matrix * secondSemiAxis();
  if (!first.isPerpendicularTo(second)) {
    // A shear leaves conjugate diameters; the new axes lie where the radius is extreme.
    const double turn =
        std::atan2(2 * first.dot(second), first.dot(first) - second.dot(second)) / 2;
    // For images (1, 0) and (1, 1) the turn is about 58.3 degrees and the new radii are 1.618 and
    // 0.618. The next line still needs the old `first`, so the long axis waits in a variable of
    // its own.
    const Vector longest = first * std::cos(turn) + second * std::sin(turn);
    second = second * std::cos(turn) - first * std::sin(turn);
    first = longest;
    // A point that had parameter t now has t - turn. The sweep is a difference of parameters and
    // stays as it is.
    start_ = ZmGeNormalizeAngle(start_ - turn);
  }
  firstAxis_ = first.normalized();
  secondAxis_ = second.normalized();
  firstRadius_ = first.length();
  secondRadius_ = second.length();
}

template <int N>
ZmGeInterval ZmGeConicArc<N>::getInterval() const {
  return {startAng(), endAng()};
}

template <int N>
ZmGePoint<N> ZmGeConicArc<N>::pointAt(double param) const {
  return center_ + (firstSemiAxis() * std::cos(param) + secondSemiAxis() * std::sin(param));
}

template <int N>
ZmGeVector<N> ZmGeConicArc<N>::derivativeAt(double param) const {
  return secondSemiAxis() * std::cos(param) - firstSemiAxis() * std::sin(param);
}

template <int N>
std::vector<ZmGeInterval> ZmGeConicArc<N>::gentlePieces() const {
  std::vector<ZmGeInterval> pieces;
  // A quarter turn makes 4 pieces and a full turn 16.
  AppendEqualPieces(getInterval(), static_cast<int>(std::ceil(sweep_ / kGentleTurn)), pieces);
  return pieces;
}

template <int N>
void ZmGeConicArc<N>::reverseParam() {
  secondAxis_ = -secondAxis_;
  // Reversal negates the parameters, so the old end becomes the start: 30 to 120 degrees turns
  // into 240 to 330.
  start_ = ZmGeNormalizeAngle(kTwoPi - endAng());
}

template <int N>
void ZmGeConicArc<N>::trimTo(const ZmGeInterval& piece) {
  start_ = ZmGeNormalizeAngle(piece.lower);
  sweep_ = piece.width();
}

// A circular arc and an elliptical one are of different kinds.
template <int N>
bool ZmGeConicArc<N>::isSameAs(const ZmGeCurve<N>& other) const {
  const auto* same =
      other.type() == this->type() ? static_cast<const ZmGeConicArc*>(&other) : nullptr;
  return same && ZmGeIsSame(center_, same->center_) && ZmGeIsSame(firstAxis_, same->firstAxis_) &&
         ZmGeIsSame(secondAxis_, same->secondAxis_) &&
         ZmGeIsSame(firstRadius_, same->firstRadius_) &&
         ZmGeIsSame(secondRadius_, same->secondRadius_) && ZmGeIsSame(start_, same->start_) &&
         ZmGeIsSame(sweep_, same->sweep_);
}

template class ZmGeConicArc<2>;
template class ZmGeConicArc<3>;

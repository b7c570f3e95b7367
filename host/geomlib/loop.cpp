#include "geomlib/loop.h"

#include <ranges>

#include "geomlib/line_seg.h"
#include "numerics.h"

namespace {

// Over the triangle between the origin and two corners; negative when they follow clockwise.
ZmGeAreaIntegrals TriangleIntegrals(const ZmGeVector2d& a, const ZmGeVector2d& b) {
  const double area = a.cross(b) / 2;
  const ZmGeVector2d sum = a + b;
  return {area,
          area * sum.x / 3,
          area * sum.y / 3,
          area * (sum.x * sum.x - a.x * b.x) / 6,
          area * (sum.y * sum.y - a.y * b.y) / 6,
          area * (sum.x * sum.y + a.x * a.y + b.x * b.y) / 12};
}

// Over the region that the ray from a hub to a point of the curve sweeps, with the hub as origin.
ZmGeAreaIntegrals FanIntegrals(const ZmGeCurve2d& curve, const ZmGePoint2d& hub) {
  if (curve.isKindOf(ZmGeEntityKind::kLineSeg2d)) {
    return TriangleIntegrals(curve.startPoint() - hub, curve.endPoint() - hub);
  }
  const auto sliver = [&](double param) {
    const ZmGeVector2d ray = curve.pointAt(param) - hub;
    const ZmGeAreaIntegrals shape{1.0 / 2,           ray.x / 3,         ray.y / 3,
                                  ray.x * ray.x / 4, ray.y * ray.y / 4, ray.x * ray.y / 4};
    return shape * ray.cross(curve.derivativeAt(param));
  };
  ZmGeAreaIntegrals sum;
  for (const ZmGeInterval& piece : curve.gentlePieces()) {
    sum += Integrate(piece, sliver);
  }
  return sum;
}

// The angle through which an eye turns as it follows a piece of a curve.
double TurnSeenFrom(const ZmGePoint2d& eye, const ZmGeCurve2d& curve, const ZmGeInterval& piece,
                    int halvings = 0) {
  const ZmGeVector2d from = curve.pointAt(piece.lower) - eye;
  const ZmGeVector2d over = curve.pointAt(piece.middle()) - eye;
  const ZmGeVector2d to = curve.pointAt(piece.upper) - eye;
  const bool mayCurlRoundEye = !curve.isKindOf(ZmGeEntityKind::kLineSeg2d) &&
                               over.length() < (over - from).length() + (to - over).length();
  if (!mayCurlRoundEye || halvings == kMostHalvings) {
    return std::atan2(from.cross(to), from.dot(to));
  }
  return TurnSeenFrom(eye, curve, {piece.lower, piece.middle()}, halvings + 1) +
         TurnSeenFrom(eye, curve, {piece.middle(), piece.upper}, halvings + 1);
}

}  // namespace

ZmGeLoop2d ZmGeLoop2d::polygon(const std::vector<ZmGePoint2d>& corners) {
  ZmGeLoop2d loop;
  for (std::size_t index = 0; index < corners.size(); ++index) {
    loop.append(ZmGeLineSeg2d(corners[index], corners[(index + 1) % corners.size()]));
  }
  return loop;
}

double ZmGeLoop2d::perimeter() const {
  double sum = 0;
  for (const CurvePointer& curve : curves_) {
    sum += curve->length();
  }
  return sum;
}

ZmGeBoundBlock2d ZmGeLoop2d::orthoBoundBlock() const {
  ZmGeBoundBlock2d block;
  for (const CurvePointer& curve : curves_) {
    block.add(curve->orthoBoundBlock());
  }
  return block;
}

ZmGeAreaIntegrals ZmGeLoop2d::integrals() const {
  const ZmGeAreaIntegrals sum = signedIntegrals();
  return sum.area < 0 ? ZmGeAreaIntegrals() - sum : sum;
}

bool ZmGeLoop2d::isClockWise() const {
  return signedIntegrals().area < 0;
}

bool ZmGeLoop2d::encloses(const ZmGePoint2d& point) const {
  double turn = 0;
  for (const CurvePointer& curve : curves_) {
    // A line is one gentle piece, and a point is tested against many loops of lines.
    if (curve->isKindOf(ZmGeEntityKind::kLineSeg2d)) {
      turn += TurnSeenFrom(point, *curve, curve->getInterval());
      continue;
    }
    for (const ZmGeInterval& piece : curve->gentlePieces()) {
      turn += TurnSeenFrom(point, *curve, piece);
    }
  }
  return std::abs(turn) > kPi;
}

ZmGeLoop2d ZmGeLoop2d::reversed() const {
  ZmGeLoop2d loop;
  for (const CurvePointer& curve : curves_ | std::views::reverse) {
    std::unique_ptr<ZmGeCurve2d> copy = curve->clone();
    copy->reverseParam();
    loop.append(std::move(copy));
  }
  return loop;
}

ZmGeLoop2d ZmGeLoop2d::transformed(const ZmGeMatrix2d& matrix) const {
  ZmGeLoop2d loop;
  for (const CurvePointer& curve : curves_) {
    std::unique_ptr<ZmGeCurve2d> copy = curve->clone();
    copy->transformBy(matrix);
    loop.append(std::move(copy));
  }
  return loop;
}

ZmGeAreaIntegrals ZmGeLoop2d::signedIntegrals() const {
  if (curves_.empty()) {
    return {};
  }
  // A hub on the loop keeps the digits of a small region that lies far from the origin.
  const ZmGePoint2d hub = curves_.front()->startPoint();
  ZmGeAreaIntegrals sum;
  for (const CurvePointer& curve : curves_) {
    sum += FanIntegrals(*curve, hub);
  }
  return sum.movedBy(hub.fromOrigin());
}

/*
 * Declares a curve that stores just its two end points and derives its direction and carrying line
 * from them on request. Through the overrides it serves wherever a ZmGeCurve is taken, and
 * inherited queries such as startPoint and distanceTo reach it by way of pointAt, getInterval and
 * nearestParam.
 */
#pragma once

#include "geomlib/curve.h"
#include "geomlib/line.h"

// The straight way between two points; its parameter runs from 0 to 1.
template <int N>
class KX_HOST_API ZmGeLineSeg final : public ZmGeCurve<N> {
 public:
  using Point = ZmGePoint<N>;
  using Vector = ZmGeVector<N>;
  using ZmGeCurve<N>::length;

  ZmGeLineSeg() = default;
  ZmGeLineSeg(const Point& start, const Point& end) : start_(start), end_(end) {}

  // Identical ends give a zero vector here, and line() then returns a line that is not valid.
  Vector direction() const { return (end_ - start_).normalized(); }
  ZmGeLine<N> line() const { return {start_, end_}; }

  ZmGeEntityKind type() const override;
  bool isValid() const override;
  void transformBy(const ZmGeMatrix<N>& matrix) override;

  ZmGeInterval getInterval() const override;
  Point pointAt(double param) const override;
  Vector derivativeAt(double param) const override;
  std::vector<ZmGeInterval> gentlePieces() const override;
  double nearestParam(const Point& point) const override;
  double length(const ZmGeInterval& piece) const override;
  std::unique_ptr<ZmGeCurve<N>> clone() const override;
  bool isSameAs(const ZmGeCurve<N>& other) const override;
  void reverseParam() override;
  void trimTo(const ZmGeInterval& piece) override;

 private:
  Point start_;
  Point end_;
};

#pragma once

#include <vector>

#include "geomlib/curve.h"

// What defines a B-spline: there are as many knots as poles and order together, and either a
// weight for each pole or none.
template <int N>
struct ZmGeNurbDefinition {
  int degree = 0;
  std::vector<ZmGePoint<N>> poles;
  std::vector<double> knots;
  std::vector<double> weights;
  // Says that the curve closes smoothly; it does not change how the curve is evaluated.
  bool periodic = false;

  bool operator==(const ZmGeNurbDefinition&) const = default;
};

// A B-spline curve, rational or not.
template <int N>
class KX_HOST_API ZmGeNurbCurve final : public ZmGeCurve<N> {
 public:
  using Point = ZmGePoint<N>;
  using Vector = ZmGeVector<N>;

  ZmGeNurbCurve() = default;
  explicit ZmGeNurbCurve(ZmGeNurbDefinition<N> definition) : data_(std::move(definition)) {}

  // The curve with evenly spaced knots from the first pole to the last. Too few poles for the
  // degree lower it.
  static ZmGeNurbCurve onControlPolygon(int degree, std::vector<Point> poles);

  const ZmGeNurbDefinition<N>& getDefinitionData() const { return data_; }
  int order() const { return data_.degree + 1; }
  int numPoles() const { return static_cast<int>(data_.poles.size()); }
  int numKnots() const { return static_cast<int>(data_.knots.size()); }
  bool isRational() const { return !data_.weights.empty(); }
  bool isPeriodic() const { return data_.periodic; }

  // The knots of the curve's interval, each once. A fitted curve meets its points at them.
  std::vector<double> distinctKnots() const;
  // Adds a knot and a pole without changing the shape.
  void insertKnot(double param);

  ZmGeEntityKind type() const override;
  bool isValid() const override;
  void transformBy(const ZmGeMatrix<N>& matrix) override;

  ZmGeInterval getInterval() const override;
  Point pointAt(double param) const override;
  Vector derivativeAt(double param) const override;
  std::vector<ZmGeInterval> gentlePieces() const override;
  std::unique_ptr<ZmGeCurve<N>> clone() const override;
  bool isSameAs(const ZmGeCurve<N>& other) const override;
  void reverseParam() override;
  void trimTo(const ZmGeInterval& piece) override;

 private:
  ZmGeNurbDefinition<N> data_;
};

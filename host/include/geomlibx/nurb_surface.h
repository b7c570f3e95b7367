#pragma once

#include <vector>

#include "geomlib/entity.h"
#include "geomlib/point.h"

// What defines a B-spline surface: a grid of poles, `poleCountU` rows of `poleCountV`, stored row
// by row; along each direction as many knots as poles and order together; and either a weight
// for each pole or none.
struct ZmGeNurbSurfaceDefinition {
  int degreeU = 0;
  int degreeV = 0;
  int poleCountU = 0;
  int poleCountV = 0;
  std::vector<ZmGePoint3d> poles;
  std::vector<double> knotsU;
  std::vector<double> knotsV;
  std::vector<double> weights;
};

// A B-spline surface, rational or not.
class KX_HOST_API ZmGeNurbSurface final : public ZmGeEntity3d {
 public:
  explicit ZmGeNurbSurface(ZmGeNurbSurfaceDefinition definition) : data_(std::move(definition)) {}

  const ZmGeNurbSurfaceDefinition& getDefinitionData() const { return data_; }
  bool isRational() const { return !data_.weights.empty(); }
  // The pole of row `u` and column `v`, each counted from 0.
  const ZmGePoint3d& pole(int u, int v) const { return data_.poles[u * data_.poleCountV + v]; }
  double weight(int u, int v) const {
    return isRational() ? data_.weights[u * data_.poleCountV + v] : 1;
  }

  ZmGeEntityKind type() const override { return ZmGeEntityKind::kNurbSurface; }
  bool isValid() const override;
  void transformBy(const ZmGeMatrix3d& matrix) override;

 private:
  ZmGeNurbSurfaceDefinition data_;
};

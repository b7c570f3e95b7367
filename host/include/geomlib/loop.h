#pragma once

#include <memory>
#include <vector>

#include "geomlib/area_integrals.h"
#include "geomlib/curve.h"

// Curves of the plane, each starting where the one before it ends, the first where the last does.
// Copies share the curves.
class KX_HOST_API ZmGeLoop2d {
 public:
  using CurvePointer = std::shared_ptr<const ZmGeCurve2d>;

  static ZmGeLoop2d polygon(const std::vector<ZmGePoint2d>& corners);

  void append(CurvePointer curve) { curves_.push_back(std::move(curve)); }
  void append(const ZmGeCurve2d& curve) { curves_.push_back(curve.clone()); }
  const std::vector<CurvePointer>& curves() const { return curves_; }

  double perimeter() const;
  ZmGeBoundBlock2d orthoBoundBlock() const;
  // Over the enclosed region, whichever way the loop runs.
  ZmGeAreaIntegrals integrals() const;
  bool isClockWise() const;
  // For a point on the loop itself the answer may be either.
  bool encloses(const ZmGePoint2d& point) const;

  ZmGeLoop2d reversed() const;
  ZmGeLoop2d transformed(const ZmGeMatrix2d& matrix) const;

 private:
  ZmGeAreaIntegrals signedIntegrals() const;

  std::vector<CurvePointer> curves_;
};

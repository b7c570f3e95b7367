#pragma once

#include <cstdint>
#include <memory>

#include "dsgmodel/sketch/curve2.h"
#include "platform/export.h"

class RDxSpline2;

// A straight line between two points, or an endless one through them.
class KX_HOST_API RDxLine2 : public RDxCurve2 {
  RSE_OBJECT(RDxLine2, RDxCurve2);

  static constexpr std::uint32_t kLineFlag = 0x8000;

  RDxLine2(RDxPlanarSketch& sketch, RDxPoint2* start, RDxPoint2* end)
      : RDxCurve2(sketch, {start, end}) {}

  RDxGeometryEnum GetGeometryEnum() const override { return RDxGeometryEnum::kLine; }
  LONG GetTypeCode() const override;

  bool IsBounded() const override { return *bounded_; }
  void SetBounded(bool bounded) { bounded_.Set(bounded); }

  std::unique_ptr<ZmGeCurve2d> AllocZmGeCurve2d() const override;

 private:
  RDxInput<bool> bounded_{this, true};
};

// The line from a fit point to a tip, which steers a spline there. See `RDxSpline2::AddHandle`.
class KX_HOST_API RDxHandle2 : public RDxLine2 {
  RSE_OBJECT(RDxHandle2, RDxLine2);

  RDxHandle2(RDxPlanarSketch& sketch, RDxSpline2& spline, RDxPoint2* fitPoint, RDxPoint2* tip);

  RDxGeometryEnum GetGeometryEnum() const override { return RDxGeometryEnum::kHandle; }
  LONG GetTypeCode() const override;

  RDxSpline2* GetOwnerSpline() const { return &spline_; }
  RDxPoint2* GetTangentPoint() const { return GetEndPoint(); }

  // A unit vector.
  ZmGeVector2d GetTangentVector() const;

  double GetWeight() const { return *weight_; }
  void SetWeight(double weight) { weight_.Set(weight); }

 private:
  RDxSpline2& spline_;
  RDxInput<double> weight_{this, 1};
};

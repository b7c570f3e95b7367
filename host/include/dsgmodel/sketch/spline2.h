#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "dsgmodel/fit_method.h"
#include "dsgmodel/sketch/curve2.h"
#include "geomlib/nurb_curve.h"
#include "platform/export.h"

class RDxHandle2;

// A curve whose shape is a B-spline. Unless a kind works that out from its points, the shape is
// given, and the points are just its start and its end.
class KX_HOST_API RDxFreeformCurve2 : public RDxCurve2 {
  RSE_OBJECT(RDxFreeformCurve2, RDxCurve2);

  const ZmGeNurbCurve2d& GetNurb() const { return *nurb_; }
  void SetNurb(ZmGeNurbCurve2d nurb) { nurb_.Set(std::move(nurb)); }

  bool IsBounded() const override { return !GetNurb().isPeriodic(); }
  bool IsRigid() const override { return true; }
  std::unique_ptr<ZmGeCurve2d> AllocZmGeCurve2d() const final { return GetNurb().clone(); }
  void TransformShape(const ZmGeMatrix2d& matrix) final;

 protected:
  RDxFreeformCurve2(RDxPlanarSketch& sketch, RDxPoints2 points, ZmGeNurbCurve2d nurb)
      : RDxCurve2(sketch, std::move(points)), nurb_(this, std::move(nurb)) {}

 private:
  RDxInput<ZmGeNurbCurve2d> nurb_;
};

// A spline through its points, on them as a control polygon, or of a fixed shape.
class KX_HOST_API RDxSpline2 : public RDxFreeformCurve2 {
  RSE_OBJECT(RDxSpline2, RDxFreeformCurve2);

  using FITMETHOD = RDxFitMethod;

  // Only a fixed spline is given its shape.
  RDxSpline2(RDxPlanarSketch& sketch, RDxPoints2 points, FITMETHOD method,
             ZmGeNurbCurve2d shape = {})
      : RDxFreeformCurve2(sketch, std::move(points), std::move(shape)), method_(this, method) {}

  RDxGeometryEnum GetGeometryEnum() const override { return RDxGeometryEnum::kSpline; }
  LONG GetTypeCode() const override;

  FITMETHOD GetFitMethod() const { return *method_; }
  void SetFitMethod(FITMETHOD method) { method_.Set(method); }
  bool IsFixed() const { return *method_ == FITMETHOD::kFixed; }
  bool IsControlPolygonSpline() const { return *method_ == FITMETHOD::kControlPolygon; }
  bool IsRigid() const override { return IsFixed(); }

  // A periodic fit-point spline returns to its first point, which is then also its end point.
  bool IsPeriodic() const { return IsFixed() ? GetNurb().isPeriodic() : *periodic_; }
  void SetPeriodic(bool periodic) { periodic_.Set(periodic); }
  RDxPoint2* GetEndPoint() const override;

  // Kept for the client; it does not change the shape.
  LONG GetTension() const { return *tension_; }
  void SetTension(LONG tension) { tension_.Set(tension); }

  std::size_t GetNumFitPoints() const { return HasFitPoints() ? GetRawPointUses().size() : 0; }
  bool IsFitPoint(const RDxPoint2& point) const { return HasFitPoints() && Uses(point); }

  // Null at a fit point without a handle. Deleting a handle frees the spline of it.
  RDxHandle2* GetHandleAt(const RDxPoint2& fitPoint) const;
  RDxHandle2* AddHandle(RDxPoint2& fitPoint, const ZmGePoint2d& tip);

 private:
  bool HasFitPoints() const { return !IsFixed() && !IsControlPolygonSpline(); }
  ZmGeNurbCurve2d FitShape() const;
  ZmGeNurbCurve2d ControlPolygonShape() const;

  HRESULT Compute() override;
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;
  RDxNodes GetOwnedNodes() const override;

  RDxInput<FITMETHOD> method_;
  RDxInput<bool> periodic_{this};
  RSeField<LONG> tension_{this};
};

// A spline without fit points, whose shape comes from a projection or from equations.
class KX_HOST_API RDxRefSpline : public RDxFreeformCurve2 {
  RSE_OBJECT(RDxRefSpline, RDxFreeformCurve2);

  RDxRefSpline(RDxPlanarSketch& sketch, RDxPoints2 ends, ZmGeNurbCurve2d shape)
      : RDxFreeformCurve2(sketch, std::move(ends), std::move(shape)) {}

  RDxGeometryEnum GetGeometryEnum() const override { return RDxGeometryEnum::kRefSpline; }
  LONG GetTypeCode() const override;

  virtual bool IsEquationDrivenCurve() const { return false; }
};

// A curve that runs beside another.
class KX_HOST_API RDxOffsetCurve2 : public RDxFreeformCurve2 {
  RSE_OBJECT(RDxOffsetCurve2, RDxFreeformCurve2);

  RDxOffsetCurve2(RDxPlanarSketch& sketch, RDxPoints2 ends, ZmGeNurbCurve2d shape,
                  RDxCurve2* parent)
      : RDxFreeformCurve2(sketch, std::move(ends), std::move(shape)), parent_(this, parent) {}

  RDxGeometryEnum GetGeometryEnum() const override { return RDxGeometryEnum::kOffsetCurve; }
  LONG GetTypeCode() const override;

  RDxCurve2* GetParentCurve() const { return parent_; }

 private:
  RDxLink<RDxCurve2> parent_;
};

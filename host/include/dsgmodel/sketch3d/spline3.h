#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "dsgmodel/fit_method.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch3d/constraints.h"
#include "geomlib/interpolation.h"
#include "geomlib/nurb_curve.h"
#include "platform/export.h"

class RDxHandle3;

// An interpolation spline of a 3D sketch: a cubic through the fit points of its fitted-spline
// constraint in order, closed or open, pulled at a fit point by the handle placed there.
class KX_HOST_API RDxSpline3 : public RDxCurve3 {
  RSE_OBJECT(RDxSpline3, RDxCurve3);

  RDxSpline3(RDxFittedSpline3dConstraint* fitted, RDxFitMethod method, bool closed);

  LONG GetTypeCode() const override;

  // The first fit point; a closed spline also ends there.
  RDxPoint3* GetStartPoint() const override;
  RDxPoint3* GetEndPoint() const override;
  bool IsOpen() const override { return !*closed_; }
  bool UsesPoint(const RDxPoint3& point) const override;

  // Null for a spline without fit points.
  RDxFittedSpline3dConstraint* GetFittedSplineConstraint() const { return fitted_; }
  std::vector<RDxPoint3*> GetFitPoints() const;
  // Edits of the constraint's fit points; the spline depends on each point as well.
  void InsertFitPoint(std::size_t index, RDxPoint3& point);
  void RemoveFitPoint(RDxPoint3& point);
  void TruncateAfter(std::size_t index);
  void ReplaceFitPoint(RDxPoint3& former, RDxPoint3& point);

  RDxFitMethod GetFitMethod() const { return *method_; }
  void SetFitMethod(RDxFitMethod method) { method_.Set(method); }
  ZmGeFitSpacing GetFitSpacing() const { return RDxSpacingOf(*method_); }
  bool IsControlPolygonSpline() const { return *method_ == RDxFitMethod::kControlPolygon; }
  // A fixed spline keeps the shape that it is given; its fit points are just its ends, and where
  // one of them moves the shape is turned and scaled about the other.
  bool IsFixed() const { return *method_ == RDxFitMethod::kFixed; }
  void SetFixedShape(std::optional<ZmGeNurbCurve3d> shape) { given_.Set(std::move(shape)); }
  bool IsClosed() const { return *closed_; }
  void SetClosed(bool closed) { closed_.Set(closed); }

  // Kept for the client; it does not change the shape.
  LONG GetTension() const { return *tension_; }
  void SetTension(LONG tension) { tension_.Set(tension); }

  // The handle at the fit point, if one is placed there.
  RDxHandle3* GetHandle(const RDxPoint3& fitPoint) const;
  void AddHandle(RDxHandle3& handle);
  void RemoveHandle(RDxHandle3& handle);
  std::vector<RDxHandle3*> GetHandles() const;

  // A control-polygon spline takes the knots of the shape while it keeps its number of poles.
  void SetControlShape(const ZmGeNurbCurve3d& shape) { shape_.Set(shape); }

  // Null until the spline has been computed, and while its points admit no curve.
  const ZmGeNurbCurve3d* GetSpline3() const { return shape_->has_value() ? &**shape_ : nullptr; }
  std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const override;

 private:
  // E_INVALIDARG while fewer than two fit points are left or neighbours coincide.
  HRESULT Compute() override;
  RDxNodes GetOwnedNodes() const override;
  // A deleted handle leaves the spline free at its fit point.
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;
  std::optional<ZmGeNurbCurve3d> ControlPolygonShape() const;
  std::optional<ZmGeNurbCurve3d> FixedShape() const;

  RDxLink<RDxFittedSpline3dConstraint> fitted_;
  RSeField<std::vector<RDxNode*>> handles_;
  RDxInput<RDxFitMethod> method_;
  RDxInput<bool> closed_;
  RSeField<LONG> tension_{this};
  RDxInput<std::optional<ZmGeNurbCurve3d>> given_{this};
  RSeField<std::optional<ZmGeNurbCurve3d>> shape_;
};

// The short tangent line that a spline shows at one of its fit points: from the fit point to
// its tip, along the direction the spline takes there. Its weight scales how hard the
// direction pulls; a handle of weight zero leaves the spline free there.
class KX_HOST_API RDxHandle3 : public RDxLine3 {
  RSE_OBJECT(RDxHandle3, RDxLine3);

  RDxHandle3(RDxSpline3* owner, RDxPoint3* tangentPoint, RDxPoint3* tip,
             const ZmGeVector3d& tangent, double weight);

  LONG GetTypeCode() const override;

  RDxPoint3* GetStartPoint() const override { return tangentPoint_; }
  RDxPoint3* GetEndPoint() const override { return tip_; }

  RDxSpline3* GetOwnerSpline() const;
  RDxPoint3* GetTangentPoint() const { return tangentPoint_; }
  RDxPoint3* GetTipPoint() const { return tip_; }

  // A unit vector.
  const ZmGeVector3d& GetTangentVector() const { return *tangent_; }
  double GetWeight() const { return *weight_; }

  // Sets both and puts the tip one weight along the direction from the fit point.
  void Place(const ZmGeVector3d& tangent, double weight);

  // What the spline is to take as its derivative at the fit point.
  ZmGeVector3d GetDerivative() const { return *tangent_ * *weight_; }

  std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const override;

 private:
  // E_INVALIDARG for a direction of no length.
  HRESULT Compute() override;

  // Not a link: the spline is computed from its handles, not the other way round.
  RSeField<RDxNode*> owner_;
  RDxLink<RDxPoint3> tangentPoint_;
  RDxLink<RDxPoint3> tip_;
  RDxInput<ZmGeVector3d> tangent_;
  RDxInput<double> weight_;
};

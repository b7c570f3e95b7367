/*
 * Builds the shape of sketch splines from their points. On Compute a spline either interpolates
 * its fit points, with tangents from their handles, or takes its points as the poles of a control
 * polygon, while a fixed one keeps the curve it has. Handles are both inputs of the spline and
 * owned by it: losing one lets the spline carry on, but losing another input deletes it too.
 */
#include "dsgmodel/sketch/spline2.h"

#include <algorithm>
#include <vector>

#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/sketch.h"
#include "geomlib/interpolation.h"
#include "idl/sketch/codes.h"

namespace {

constexpr int kCubic = 3;

}  // namespace

RSE_DEFINE_OBJECT(RDxFreeformCurve2);
RSE_DEFINE_OBJECT(RDxSpline2);
RSE_DEFINE_OBJECT(RDxRefSpline);
RSE_DEFINE_OBJECT(RDxOffsetCurve2);

void RDxFreeformCurve2::TransformShape(const ZmGeMatrix2d& matrix) {
  // The matrix is applied to a copy, and the result goes back through SetNurb.
  ZmGeNurbCurve2d shape = GetNurb();
  shape.transformBy(matrix);
  SetNurb(std::move(shape));
}

LONG RDxSpline2::GetTypeCode() const {
  if (IsFixed()) {
    return kSketchFixedSplineObject;
  }
  return IsControlPolygonSpline() ? kSketchControlPointSplineObject : kSketchSplineObject;
}

RDxPoint2* RDxSpline2::GetEndPoint() const {
  // A closed fit spline ends where it starts, so its start point serves as both.
  return HasFitPoints() && IsPeriodic() ? GetStartPoint() : RDxCurve2::GetEndPoint();
}

RDxHandle2* RDxSpline2::GetHandleAt(const RDxPoint2& fitPoint) const {
  for (RDxHandle2* handle : fitPoint.Dependents().Items<RDxHandle2>()) {
    // The same point may carry handles of other splines or be the tip of a handle, so both the
    // owner and the start are compared.
    if (handle->GetOwnerSpline() == this && handle->GetStartPoint() == &fitPoint) {
      return handle;
    }
  }
  return nullptr;
}

RDxHandle2* RDxSpline2::AddHandle(RDxPoint2& fitPoint, const ZmGePoint2d& tip) {
  RDxPlanarSketch& sketch = *GetPlanarSketch();
  auto* handle = sketch.Add<RDxHandle2>(*this, &fitPoint, sketch.AddCurvePoint(tip));
  // GetOwnedNodes finds the handle through this dependency, while GetHandleAt finds it through the
  // fit point.
  AddDependency(handle);
  return handle;
}

ZmGeNurbCurve2d RDxSpline2::FitShape() const {
  std::vector<ZmGeFitPoint<2>> fitPoints;
  for (const RDxPoint2* point : GetRawPointUses()) {
    fitPoints.push_back({point->GetPosition()});
    if (const RDxHandle2* handle = GetHandleAt(*point)) {
      // The weight scales the tangent's length, not only its direction. A fit point without a
      // handle is passed on with no tangent set.
      fitPoints.back().tangent = handle->GetTangentVector() * handle->GetWeight();
    }
  }
  return ZmGeInterpolate(fitPoints, IsPeriodic(), RDxSpacingOf(GetFitMethod()))
      .value_or(ZmGeNurbCurve2d());
}

// While the number of poles stays, so do the knots, which inserting a control point made uneven.
ZmGeNurbCurve2d RDxSpline2::ControlPolygonShape() const {
  ZmGeNurbDefinition<2> definition = GetNurb().getDefinitionData();
  // Must be read before the poles are cleared. Six poles and six points keep the present knots;
  // six poles and seven points lay out a new cubic.
  const bool sameCount = definition.poles.size() == GetRawPointUses().size();
  definition.poles.clear();
  for (const RDxPoint2* point : GetRawPointUses()) {
    definition.poles.push_back(point->GetPosition());
  }
  return sameCount ? ZmGeNurbCurve2d(std::move(definition))
                   : ZmGeNurbCurve2d::onControlPolygon(kCubic, std::move(definition.poles));
}

HRESULT RDxSpline2::Compute() {
  if (!IsFixed()) {
    SetNurb(IsControlPolygonSpline() ? ControlPolygonShape() : FitShape());
  }
  return RDxCurve2::Compute();
}

RDxLossResponse RDxSpline2::OnInputDeleted(const RDxNode& input) const {
  return KxIsA<RDxHandle2>(&input) ? RDxLossResponse::kCarryOn : RDxLossResponse::kDeleteToo;
}

RDxNodes RDxSpline2::GetOwnedNodes() const {
  return RDxFragment::GetImmediateDependencies(*this, RDxFragment::IsKind<RDxHandle2>);
}

LONG RDxRefSpline::GetTypeCode() const {
  return IsEquationDrivenCurve() ? kSketchEquationCurveObject : kSketchSplineObject;
}

LONG RDxOffsetCurve2::GetTypeCode() const {
  return kSketchOffsetSplineObject;
}

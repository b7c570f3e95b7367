/*
 * Gives sketch lines their segment shape from two points, and makes spline handles as construction
 * lines from a fit point to a tip.
 */
#include "dsgmodel/sketch/line2.h"

#include "geomlib/line_seg.h"
#include "idl/sketch/codes.h"

RSE_DEFINE_OBJECT(RDxLine2);
RSE_DEFINE_OBJECT(RDxHandle2);

LONG RDxLine2::GetTypeCode() const {
  return kSketchLineObject;
}

std::unique_ptr<ZmGeCurve2d> RDxLine2::AllocZmGeCurve2d() const {
  return std::make_unique<ZmGeLineSeg2d>(GetStartPoint()->GetPosition(),
                                         GetEndPoint()->GetPosition());
}

RDxHandle2::RDxHandle2(RDxPlanarSketch& sketch, RDxSpline2& spline, RDxPoint2* fitPoint,
                       RDxPoint2* tip)
    : RDxLine2(sketch, fitPoint, tip), spline_(spline) {
  SetConstruction(true);
}

LONG RDxHandle2::GetTypeCode() const {
  return kSketchSplineHandleObject;
}

ZmGeVector2d RDxHandle2::GetTangentVector() const {
  // Only the direction is kept: a handle from (0, 0) to (3, 4) gives (0.6, 0.8).
  return (GetTangentPoint()->GetPosition() - GetStartPoint()->GetPosition()).normalized();
}

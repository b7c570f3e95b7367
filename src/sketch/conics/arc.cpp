#include "sketch/conics/arc.h"

namespace {

// The arc's own angles count from its reference vector, which a block may have turned, and in its
// direction of travel. A clockwise arc that starts on the X axis starts at a full turn.
double StartAngleOfArc(const RDxIArc2& view) {
  const ZmGeCircArc2d arc = view.GetArc();
  const double reference = arc.refVec().angle();
  return arc.isClockWise() ? kTwoPi - ZmGeNormalizeAngle(arc.startAng() - reference)
                           : ZmGeNormalizeAngle(arc.startAng() + reference);
}

double SweepAngleOfArc(const RDxIArc2& view) {
  const ZmGeCircArc2d arc = view.GetArc();
  return arc.isClockWise() ? -arc.sweepAng() : arc.sweepAng();
}

}  // namespace

HRESULT CKxSketchArc::get_StartAngle(double* value) {
  return GetMeasure<RDxIArc2>(StartAngleOfArc, value);
}

HRESULT CKxSketchArc::get_SweepAngle(double* value) {
  return GetMeasure<RDxIArc2>(SweepAngleOfArc, value);
}

HRESULT CKxSketchArc::get_Radius(double* value) {
  return GetMeasure<RDxIArc2>(&RDxIArc2::GetRadius, value);
}

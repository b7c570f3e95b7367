/*
 * Derives the start and sweep angles of an elliptical arc from its end points, as polar angles
 * from the major axis.
 */
#include "sketch/conics/elliptical_arc.h"

namespace {

// Rounding must not take a point on the major axis a full turn away from it.
double PolarAngleOf(const ZmGePoint2d& point, const ZmGeEllipArc2d& arc) {
  const ZmGeVector2d direction = (point - arc.center()).normalized();
  return direction == arc.majorAxis()
             ? 0
             : ZmGeNormalizeAngle(direction.angle() - arc.majorAxis().angle());
}

double PolarStartOf(const RDxIEllipticArc2& view) {
  const ZmGeEllipArc2d arc = view.GetEllipArc();
  const double start = PolarAngleOf(arc.startPoint(), arc);
  // A clockwise arc counts its start the other way round, so a point at pi/2 gives 3pi/2.
  return arc.isClockWise() ? kTwoPi - start : start;
}

double PolarSweepOf(const RDxIEllipticArc2& view) {
  const ZmGeEllipArc2d arc = view.GetEllipArc();
  const double start = PolarAngleOf(arc.startPoint(), arc);
  const double end = PolarAngleOf(arc.endPoint(), arc);
  // Clockwise from pi/2 to 0, the ends change places: the sweep from 0 to pi/2 is taken and
  // returned as -pi/2.
  return arc.isClockWise() ? -ZmGeSweepBetween(end, start) : ZmGeSweepBetween(start, end);
}

}  // namespace

HRESULT CKxSketchEllipticalArc::get_StartAngle(double* value) {
  return GetMeasure<RDxIEllipticArc2>(PolarStartOf, value);
}

HRESULT CKxSketchEllipticalArc::get_SweepAngle(double* value) {
  return GetMeasure<RDxIEllipticArc2>(PolarSweepOf, value);
}

/*
 * Refuses a point of another sketch before anything is added, then shares the input's own point or
 * creates one at its position.
 */
#include "use_point.h"

#include "basekit/exception.h"

RDxPoint2* KxUsePoint(RDxPlanarSketch& sketch, const KxPoint2dInput& input) {
  if (input.point && input.point.GetPlanarSketch() != &sketch) {
    throw UTxException("Geometry cannot stand on a point of another sketch.", E_INVALIDARG);
  }
  auto* existing = KxMetaCast<RDxPoint2>(input.point.GetOnlyGeometry());
  return existing ? existing : sketch.AddCurvePoint(input.position);
}

/*
 * Computes the area of a full ellipse as the product of both radii and pi.
 */
#include "sketch/conics/ellipse.h"

HRESULT CKxSketchEllipse::get_Area(double* value) {
  const auto area = [](const RDxIEllipticArc2& ellipse) {
    return ellipse.GetMinorRadius() * ellipse.GetMajorRadius() * kPi;
  };
  return GetMeasure<RDxIEllipticArc2>(area, value);
}

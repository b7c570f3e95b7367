/*
 * Declares the editor for circles, ellipses and their arcs, which holds no state and works on the
 * sketch or curve passed to each call. Circles and circular arcs share one type, and a circle is
 * an arc without ends.
 */
#pragma once

#include "sketchsvc/conic_operations.h"

// Circles, ellipses and their arcs.
class KxSketchConicEditor final : public IKxSketchConicOperations {
 public:
  HRESULT AddArcByCenterStartEnd(RDxPlanarSketch& sketch, Input center, Input start, Input end,
                                 bool counterClockwise, RDxArc2*& arc) override;
  HRESULT AddArcThroughThreePoints(RDxPlanarSketch& sketch, Input start, Input over, Input end,
                                   RDxArc2*& arc) override;
  // Defined apart from the others, in fillet.cpp. The radius is text, because it may be an
  // expression that has to be evaluated in the sketch's units.
  HRESULT AddFilletArc(RDxPlanarSketch& sketch, const KxFilletSide& first,
                       const KxFilletSide& second, const std::wstring& radius,
                       RDxArc2*& arc) override;
  HRESULT AddCircleByCenterRadius(RDxPlanarSketch& sketch, Input center, double radius,
                                  RDxArc2*& circle) override;
  HRESULT AddCircleThroughThreePoints(RDxPlanarSketch& sketch, Input first, Input second,
                                      Input third, RDxArc2*& circle) override;
  HRESULT SetCircleRadius(RDxArc2& circle, double radius) override;
  HRESULT AddEllipticalArc(RDxPlanarSketch& sketch, Input center, const KxEllipseInput& shape,
                           RDxEllipticArc2*& curve) override;
  HRESULT ModifyEllipse(RDxEllipticArc2& curve, const RDxEllipseAxes& axes) override;
};

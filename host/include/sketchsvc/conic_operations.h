#pragma once

#include <string>

#include "dsgmodel/sketch/sketch.h"
#include "sketchsvc/point_input.h"

// One of the two curves that a fillet joins, and a point near the part of it that is to stay.
struct KxFilletSide {
  RDxCurve2* curve = nullptr;
  ZmGePoint2d pick;
};

// An ellipse, or with a sweep an arc of it. The angles are polar ones, counter-clockwise from the
// major axis.
struct KxEllipseInput {
  RDxEllipseAxes axes;
  double startAngle = 0;
  double sweepAngle = 0;
};

// Adds and edits circles, ellipses and their arcs. Geometry that would be degenerate or not finite
// is refused with E_INVALIDARG, and an edit of projected or derived geometry with E_FAIL.
class IKxSketchConicOperations {
 public:
  using Input = const KxPoint2dInput&;

  virtual ~IKxSketchConicOperations() = default;

  // The start gives the radius and the end just a direction, unless only the end is a point of the
  // sketch. If both are, they must be equally far from the centre.
  virtual HRESULT AddArcByCenterStartEnd(RDxPlanarSketch& sketch, Input center, Input start,
                                         Input end, bool counterClockwise, RDxArc2*& arc) = 0;
  virtual HRESULT AddArcThroughThreePoints(RDxPlanarSketch& sketch, Input start, Input over,
                                           Input end, RDxArc2*& arc) = 0;

  // Joins lines, arcs or circles, which are cut or extended to meet the new arc; E_FAIL for other
  // curves. `radius` is an expression, of which only the present value is kept.
  virtual HRESULT AddFilletArc(RDxPlanarSketch& sketch, const KxFilletSide& first,
                               const KxFilletSide& second, const std::wstring& radius,
                               RDxArc2*& arc) = 0;

  virtual HRESULT AddCircleByCenterRadius(RDxPlanarSketch& sketch, Input center, double radius,
                                          RDxArc2*& circle) = 0;
  virtual HRESULT AddCircleThroughThreePoints(RDxPlanarSketch& sketch, Input first, Input second,
                                              Input third, RDxArc2*& circle) = 0;
  virtual HRESULT SetCircleRadius(RDxArc2& circle, double radius) = 0;

  virtual HRESULT AddEllipticalArc(RDxPlanarSketch& sketch, Input center,
                                   const KxEllipseInput& shape, RDxEllipticArc2*& curve) = 0;

  // The ends of an arc keep their angles from the major axis.
  virtual HRESULT ModifyEllipse(RDxEllipticArc2& curve, const RDxEllipseAxes& axes) = 0;
};

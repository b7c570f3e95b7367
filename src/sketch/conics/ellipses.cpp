/*
 * Creates full ellipses and elliptical arcs. Both Add methods put the radii, and for an arc the
 * angles, into a KxEllipseInput; AddEllipticCurve completes it with the axis direction, begins the
 * addition and calls the same service operation for either shape. An ellipse names no angles and
 * so keeps the defaults of KxEllipseInput.
 */
#include "sketch/conics/ellipses.h"

#include <algorithm>
#include <cmath>

#include "apikit/argument_refusal.h"
#include "sketch/base/entity_input.h"
#include "sketch/conics/sweep_angle.h"

namespace {

// `shape` has all but the direction of its axis.
HRESULT AddEllipticCurve(CKxSketchBase& sketch, IDispatch* center, IDispatch* majorAxis,
                         KxEllipseInput shape, RDxEllipticArc2*& curve) {
  KX_TRY(KxRequireGiven({{center, L"center"}, {majorAxis, L"majorAxis"}}));
  KxPoint2dInput centerInput;
  KX_TRY(KxGetPoint2dInput(center, centerInput, L"center"));
  KX_TRY(KxExplainTransientRead(majorAxis, KxReadDirection(majorAxis, shape.axes.majorAxis),
                                L"majorAxis"));
  // A vector without length can be read but gives the major axis no direction.
  KX_REQUIRE(shape.axes.majorAxis.isDirection(),
             KxRefuseArgument(E_INVALIDARG, L"majorAxis", KxArgumentFault::kWrongKind,
                              L"a vector of some length"));
  KxSketchAddition add;
  KX_TRY(sketch.BeginAddition({}, add));
  // BeginAddition was given no points, so whether the centre belongs to this sketch is checked
  // here, once the sketch is known.
  KX_TRY(KxRequireEntityOf(*add.sketch, centerInput.point, L"center"));
  KX_TRY(KxRequireSize(shape.axes.majorRadius, L"majorRadius"));
  KX_TRY(KxRequireSize(shape.axes.minorRadius, L"minorRadius"));
  return add.service->Conics().AddEllipticalArc(*add.sketch, centerInput, shape, curve);
}

}  // namespace

HRESULT CKxSketchEllipses::Add(IDispatch* center, IDispatch* majorAxis, double majorRadius,
                               double minorRadius, SketchEllipse** result) {
  KX_CLEAR_OUT(result);
  const KxEllipseInput shape{{{}, majorRadius, minorRadius}};
  RDxEllipticArc2* ellipse = nullptr;
  KX_TRY(AddEllipticCurve(GetOwnerSketch(), center, majorAxis, shape, ellipse));
  return WrapItem(ellipse, result);
}

HRESULT CKxSketchEllipticalArcs::Add(IDispatch* center, IDispatch* majorAxis, double majorRadius,
                                     double minorRadius, double startAngle, double sweepAngle,
                                     SketchEllipticalArc** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireArcSweep(sweepAngle, L"sweepAngle"));
  KX_TRY(KxRequireFiniteAngle(startAngle, L"startAngle"));
  // A clockwise request becomes the counter-clockwise arc over the same points.
  const double start = ZmGeNormalizeAngle(startAngle + std::min(sweepAngle, 0.0));
  // For a start of 0 and a sweep of -pi/2, the arc starts at -pi/2, brought within a turn, and
  // sweeps +pi/2 back to 0.
  const KxEllipseInput shape{{{}, majorRadius, minorRadius}, start, std::abs(sweepAngle)};
  RDxEllipticArc2* arc = nullptr;
  KX_TRY(AddEllipticCurve(GetOwnerSketch(), center, majorAxis, shape, arc));
  return WrapItem(arc, result);
}

/*
 * Creates and edits arcs, circles and ellipses in a planar sketch. The three-point forms first
 * work out a circle and then go through the centre forms, so that points are taken up and curves
 * added in one place for each kind. An input is either a point of the sketch, which is used as it
 * stands, or a mere position, which may be shifted to fit the curve. Ellipses are tried as plain
 * geometry before a transaction is opened, and ends are placed by polar angle.
 */
#include "conic_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "sketchsvc/point_drag.h"
#include "sketchsvc/use_point.h"

namespace {

// A point of the sketch stays where it is; a mere position is taken to the radius of `other`.
KxPoint2dInput AtRadiusOf(const KxPoint2dInput& other, const ZmGePoint2d& center,
                          const KxPoint2dInput& input) {
  if (input.point) {
    return input;
  }
  // Keeps the direction from the centre and changes only the distance: with the centre at (0, 0)
  // and `other` at (3, 0), a position (0, 5) becomes (0, 3).
  return {center + (input.position - center).normalized() * center.distanceTo(other.position)};
}

ZmGeEllipArc2d WholeEllipse(const ZmGePoint2d& center, const RDxEllipseAxes& axes) {
  return {center, axes.majorAxis, axes.majorRadius, axes.minorRadius};
}

// The angle is a direction measured from the major axis, not the ellipse's parameter, and the two
// differ off the axes. With radii 4 and 2, 45 degrees gives about (1.79, 1.79), while the
// parameter 45 degrees would give (2.83, 1.41).
ZmGePoint2d PointAtPolarAngle(const ZmGeEllipArc2d& ellipse, double angle) {
  const ZmGeVector2d direction = ZmGeMatrix2d::rotation(angle) * ellipse.majorAxis();
  return ellipse.pointAt(ellipse.paramInDirection(direction));
}

// Carries the ends of an arc over to the new ellipse, each at its old angle from the major axis.
// An end 30 degrees from an axis at 0 goes to 120 degrees if the new axis is at 90. This reads the
// arc's old axis, so it must run before the new axes are set.
HRESULT MoveEndsOnto(const ZmGeEllipArc2d& ellipse, const RDxEllipticArc2& arc) {
  RDxPointDrag drag;
  // The centre is sent to the place it already has, so that it too has a target while the ends are
  // dragged.
  drag.Send(*arc.GetCenterPoint(), ellipse.center());
  for (RDxPoint2* end : {arc.GetStartPoint(), arc.GetEndPoint()}) {
    const ZmGeVector2d spoke = end->GetPosition() - ellipse.center();
    drag.Send(*end, PointAtPolarAngle(ellipse, spoke.angle() - arc.GetMajorAxis().angle()));
  }
  return drag.Finish();
}

// Three points that lie in a line, or two of which are one, are on no circle: the refusal names
// the first point that leaves them so.
HRESULT RefuseThreePoints(const ZmGePoint2d& first, const ZmGePoint2d& second) {
  using enum KxArgumentFault;
  KX_REQUIRE(!first.isEqualTo(second),
             KxRefuseArgument(E_INVALIDARG, L"second", kOutOfRange, L"another point than first"));
  return KxRefuseArgument(E_INVALIDARG, L"third", kOutOfRange,
                          L"off the line through first and second");
}

HRESULT RefuseEllipse() {
  return KxFailBecause(E_INVALIDARG,
                       L"the ellipse reaches beyond the positions that a sketch holds");
}

}  // namespace

HRESULT KxSketchConicEditor::AddArcByCenterStartEnd(RDxPlanarSketch& sketch, Input center,
                                                    Input start, Input end, bool counterClockwise,
                                                    RDxArc2*& arc) {
  // The start normally sets the radius and the end follows. If the end is a point of the sketch it
  // cannot move, so a start that is a mere position follows it instead: with the centre (0, 0), a
  // start position (2, 0) and an end point at (0, 5), the arc starts at (5, 0). If both are
  // points, neither is shifted.
  const KxPoint2dInput last = AtRadiusOf(start, center.position, end);
  const KxPoint2dInput first = end.point ? AtRadiusOf(end, center.position, start) : start;
  return sketch.Transact(L"Sketch Arc", [&] {
    RDxPoint2* centerPoint = KxUsePoint(sketch, center);
    const RDxArcEnds ends{KxUsePoint(sketch, first), KxUsePoint(sketch, last), counterClockwise};
    arc = sketch.Add<RDxArc2>(centerPoint, ends);
  });
}

// `over` only shapes the circle and settles which way round the arc runs; no point is made for it.
// `start` and `end` are passed on whole, so points of the sketch are reused as the ends.
HRESULT KxSketchConicEditor::AddArcThroughThreePoints(RDxPlanarSketch& sketch, Input start,
                                                      Input over, Input end, RDxArc2*& arc) {
  const auto shape = ZmGeCircArc2d::through(start.position, over.position, end.position);
  KX_REQUIRE(shape, RefuseThreePoints(start.position, over.position));
  return AddArcByCenterStartEnd(sketch, {shape->center()}, start, end, !shape->isClockWise(), arc);
}

HRESULT KxSketchConicEditor::AddCircleByCenterRadius(RDxPlanarSketch& sketch, Input center,
                                                     double radius, RDxArc2*& circle) {
  return sketch.Transact(L"Sketch Circle",
                         [&] { circle = sketch.Add<RDxArc2>(KxUsePoint(sketch, center), radius); });
}

HRESULT KxSketchConicEditor::AddCircleThroughThreePoints(RDxPlanarSketch& sketch, Input first,
                                                         Input second, Input third,
                                                         RDxArc2*& circle) {
  const auto shape = ZmGeCircArc2d::through(first.position, second.position, third.position);
  KX_REQUIRE(shape, RefuseThreePoints(first.position, second.position));
  return AddCircleByCenterRadius(sketch, {shape->center()}, shape->radius(), circle);
}

// Arcs with ends are turned away, because changing their radius would also have to move the end
// points.
HRESULT KxSketchConicEditor::SetCircleRadius(RDxArc2& circle, double radius) {
  KX_REQUIRE(circle.IsCircle(), KxFailBecause(E_FAIL, L"the curve is no whole circle"));
  KX_REQUIRE(!circle.IsDriven(), KxFailBecause(E_FAIL,
                                               L"the circle is projected or derived, and "
                                               L"what it comes from gives its radius"));
  return circle.Transact(L"Edit Sketch Circle", [&] { circle.SetCircleRadius(radius); });
}

HRESULT KxSketchConicEditor::AddEllipticalArc(RDxPlanarSketch& sketch, Input center,
                                              const KxEllipseInput& shape,
                                              RDxEllipticArc2*& curve) {
  const ZmGeEllipArc2d ellipse = WholeEllipse(center.position, shape.axes);
  KX_REQUIRE(ellipse.isValid(), RefuseEllipse());
  return sketch.Transact(L"Sketch Ellipse", [&] {
    RDxPoint2* centerPoint = KxUsePoint(sketch, center);
    RDxArcEnds ends;
    // A sweep of 0 stands for the whole ellipse: `ends` stays empty and no end points are made.
    if (shape.sweepAngle != 0) {
      const double endAngle = shape.startAngle + shape.sweepAngle;
      ends.start = sketch.AddCurvePoint(PointAtPolarAngle(ellipse, shape.startAngle));
      ends.end = sketch.AddCurvePoint(PointAtPolarAngle(ellipse, endAngle));
    }
    curve = sketch.Add<RDxEllipticArc2>(centerPoint, shape.axes, ends);
  });
}

// Keeps the centre and replaces the axes. The new shape is tested before the transaction, so an
// ellipse that a sketch cannot hold leaves the curve untouched.
HRESULT KxSketchConicEditor::ModifyEllipse(RDxEllipticArc2& curve, const RDxEllipseAxes& axes) {
  KX_REQUIRE(!curve.IsDriven(), E_FAIL);
  const ZmGeEllipArc2d ellipse = WholeEllipse(curve.GetCenterPoint()->GetPosition(), axes);
  KX_REQUIRE(ellipse.isValid(), RefuseEllipse());
  return curve.Transact(L"Edit Sketch Ellipse", [&] {
    if (curve.IsBounded()) {
      KX_TRY(MoveEndsOnto(ellipse, curve));
    }
    // Last, because dragging its ends has also turned and scaled the arc.
    curve.SetAxes(axes);
    return S_OK;
  });
}

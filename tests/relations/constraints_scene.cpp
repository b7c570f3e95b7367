/*
 * Fills one part sketch with geometry, puts constraints and dimensions on it, then places the part
 * in an assembly. The geometry and constraints are created straight in the model inside a single
 * edit, while the dimensions are added by name through the sketch's DimensionConstraints
 * collection once that edit is over. Both steps use the same set of geometry pointers, so it is
 * built first and kept until the dimensions exist.
 */
#include "relations/constraints_scene.h"

#include <initializer_list>
#include <optional>

#include "app/sketch_builder.h"
#include "dsgmodel/sketch/constraint2.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/relations/codes.h"
#include "support/late.h"
#include "support/transients.h"

namespace {

// Geometry that between it can take every constraint.
struct Figure {
  explicit Figure(RDxPlanarSketch& sketch);

  // Members are initialised in the order declared here, and later ones take earlier ones as
  // arguments: the lines need the points, the offset needs the spline. Reordering them would pass
  // uninitialised pointers.
  RDxPoint2* origin;
  RDxPoint2* right;
  RDxPoint2* top;
  RDxLine2* base;
  RDxLine2* side;
  RDxArc2* circle;
  RDxArc2* arc;
  RDxEllipticArc2* ellipse;
  RDxSpline2* spline;
  RDxOffsetCurve2* offset;
};

// The arc runs from (4, 0) to (0, 4) around the origin, so its radius is 4. The offset curve gets
// its own points at the two ends of its control polygon.
Figure::Figure(RDxPlanarSketch& sketch)
    : origin(sketch.AddCurvePoint({0, 0})),
      right(sketch.AddCurvePoint({4, 0})),
      top(sketch.AddCurvePoint({0, 4})),
      base(sketch.Add<RDxLine2>(origin, right)),
      side(sketch.Add<RDxLine2>(origin, top)),
      circle(sketch.Add<RDxArc2>(top, 1.0)),
      arc(sketch.Add<RDxArc2>(origin, RDxArcEnds{right, top})),
      ellipse(sketch.Add<RDxEllipticArc2>(right, RDxEllipseAxes{ZmGeVector2d::kXAxis, 2, 1})),
      spline(sketch.Add<RDxSpline2>(RDxPoints2{origin, right, top},
                                    RDxSpline2::FITMETHOD::kChordLength)),
      offset(sketch.Add<RDxOffsetCurve2>(
          RDxPoints2{sketch.AddCurvePoint({0, 6}), sketch.AddCurvePoint({4, 6})},
          ZmGeNurbCurve2d::onControlPolygon(2, {{0, 6}, {2, 8}, {4, 6}}), spline)) {}

// Geometrically these constraints contradict one another: the base gets both kHorizontal and
// kVertical, and is both parallel and perpendicular to the side. They are records to be read, not
// a set that could be solved.
void Constrain(RDxFragment& fragment, const Figure& figure) {
  using enum RDxConstraintKind2;
  const auto add = [&](std::initializer_list<RDxConstraintKind2> kinds,
                       const RDxConstraint2::Operands& operands) {
    for (const RDxConstraintKind2 kind : kinds) {
      fragment.Create<RDxConstraint2>(kind, operands);
    }
  };
  add({kGround, kHorizontal, kVertical}, {figure.base});
  add({kParallel, kPerpendicular, kCollinear, kEqualLength, kPattern, kRigidBox},
      {figure.base, figure.side});
  add({kConcentric, kTangent, kEqualRadius}, {figure.circle, figure.arc});
  add({kEqualX, kEqualY}, {figure.origin, figure.top});
  add({kMidpoint, kCoincident}, {figure.base, figure.top});
  add({kSplineFitPoint}, {figure.spline, figure.right});
  add({kCurvature}, {figure.spline, figure.arc});
  add({kSymmetry}, {figure.right, figure.top, figure.side});
  add({kEqualDistance}, {figure.base, figure.side, figure.circle, figure.arc});
}

// A failed call is reported and the remaining dimensions are still added, because EXPECT_OK does
// not end the function.
void Dimension(const TestDocument& part, const Late& dimensions, const Figure& figure) {
  const auto of = [&](RDxGeometry2* geometry) { return part.Wrap<IDispatch>(geometry); };
  const auto add = [&](const wchar_t* member, const auto&... arguments) {
    EXPECT_OK(dimensions(member, arguments...).Result());
  };
  const CComPtr<Point2d> text = Transient<Point2d>(ZmGePoint2d(1, 1));
  add(L"AddOffset", of(figure.base), of(figure.top), text);
  add(L"AddTwoPointDistance", of(figure.right), of(figure.top), LONG{kPointToPoint}, text);
  add(L"AddTwoLineAngle", of(figure.base), of(figure.side), text, true);
  add(L"AddThreePointAngle", of(figure.right), of(figure.origin), of(figure.top), text);
  add(L"AddDiameter", of(figure.circle), text);
  add(L"AddRadius", of(figure.arc), text);
  add(L"AddArcLength", of(figure.arc), text, true);
  add(L"AddTangentDistance", of(figure.circle), of(figure.arc), text, text, text);
  add(L"AddEllipseRadius", of(figure.ellipse), true, text);
  add(L"AddOffsetSpline", of(figure.offset), text);
}

}  // namespace

Scene SketchConstraintsScene() {
  const TestDocument part = NewPart();
  RDxPlanarSketch* node = KxSeedPlanarSketch(part);
  // Empty until the edit below, since building a Figure adds geometry to the sketch. It lives
  // outside the lambda so that Dimension can still read it.
  std::optional<Figure> figure;
  part.Edit([&] { Constrain(part.Fragment(), figure.emplace(*node)); });
  const CComPtr<PlanarSketch> sketch = part.Wrap<PlanarSketch>(node);
  Dimension(part, Late(sketch)(L"DimensionConstraints"), *figure);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly},
          {sketch, occurrence, ProxyOf<IDispatch>(sketch, occurrence),
           Transient<Point2d>(ZmGePoint2d(1, 2))}};
}

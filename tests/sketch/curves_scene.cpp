/*
 * Draws one set of conics and splines twice in a part, once into a block definition and once into
 * a planar sketch, and places the block in that sketch. All of this happens inside one edit of the
 * part, after which an assembly takes the part in. The scene also carries a transient 2D curve
 * that belongs to neither document.
 */
#include "sketch/curves_scene.h"

#include <array>

#include "app/sketch_builder.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/views.h"
#include "idl/sketch/planar_sketch.h"
#include "support/transients.h"

namespace {

using FitMethod = RDxSpline2::FITMETHOD;

// The ends (0, y) and (4, y) are the places where endsAt below puts its points, so calling both
// with the same y keeps a curve and its end points together.
ZmGeNurbCurve2d ArchAt(double y) {
  return ZmGeNurbCurve2d::onControlPolygon(2, {{0, y}, {2, y + 2}, {4, y}});
}

void AddConics(RDxPlanarSketch& sketch) {
  RDxPoint2* center = sketch.AddCurvePoint({0, 0});
  // The arcs start on the x axis and end on the y axis. The two values must be the radii of the
  // curve: 4 and 3 for the ellipse with these axes, 2 and 2 for the circle.
  const auto quarter = [&](double x, double y) {
    return RDxArcEnds{sketch.AddCurvePoint({x, 0}), sketch.AddCurvePoint({0, y})};
  };
  const RDxEllipseAxes axes{ZmGeVector2d::kXAxis, 4, 3};
  sketch.Add<RDxArc2>(center, 1.0);
  sketch.Add<RDxArc2>(center, quarter(2, 2));
  sketch.Add<RDxEllipticArc2>(center, axes);
  sketch.Add<RDxEllipticArc2>(center, axes, quarter(4, 3));
}

void AddSplines(RDxPlanarSketch& sketch) {
  const auto endsAt = [&](double y) {
    return RDxPoints2{sketch.AddCurvePoint({0, y}), sketch.AddCurvePoint({4, y})};
  };
  RDxPoints2 fitPoints = endsAt(5);
  // The extra point goes last, so the spline runs from (0, 5) through (4, 5) on to (6, 7).
  fitPoints.push_back(sketch.AddCurvePoint({6, 7}));
  auto* spline = sketch.Add<RDxSpline2>(fitPoints, FitMethod::kChordLength);
  spline->AddHandle(*fitPoints.front(), {1, 6});
  // The offset curve takes the spline as its source, so the spline has to exist first.
  sketch.Add<RDxOffsetCurve2>(endsAt(6), ArchAt(6), spline);
  sketch.Add<RDxSpline2>(endsAt(10), FitMethod::kFixed, ArchAt(10));
  sketch.Add<RDxRefSpline>(endsAt(15), ArchAt(15));
}

}  // namespace

Scene SketchCurvesScene() {
  const TestDocument part = NewPart();
  RDxPlanarSketch* sketch = KxSeedPlanarSketch(part);
  part.Edit([&] {
    auto* block = RDxPlanarSketch::Create<RDxSketchRigidSetDef>(part.Fragment());
    for (RDxPlanarSketch* each : std::array<RDxPlanarSketch*, 2>{block, sketch}) {
      AddConics(*each);
      AddSplines(*each);
    }
    // The instance is added once the block has been filled, and is moved 20 along x, clear of the
    // sketch's own curves.
    sketch->Add<RDxRigidSetInstance2>(block, ZmGeMatrix2d::translation({20, 0}));
  });

  const TestDocument assembly = NewAssembly();
  return {{part, assembly},
          {part.Wrap<PlanarSketch>(sketch), assembly.Place(part, 10, 0, 0),
           Transient<BSplineCurve2d>(ArchAt(20))}};
}

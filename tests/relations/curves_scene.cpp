/*
 * Builds a part whose sketch holds a control-point spline and an equation curve, defines a block
 * with one more of each, places it in the sketch, and puts the part into an assembly. The returned
 * scene lists the two documents first and then the objects: the sketch, the collections, their
 * items, the occurrence and a control point.
 */
#include "relations/curves_scene.h"

#include "app/sketch_builder.h"
#include "idl/sketch/planar_sketch.h"
#include "support/late.h"
#include "support/transients.h"

namespace {

// Fills a host collection with transient points, in the order given, which is the order of the
// control points.
CComPtr<IDispatch> ListOf(std::initializer_list<ZmGePoint2d> points) {
  const Late list = Late(RunningHost())(L"NewCollection");
  for (const ZmGePoint2d& point : points) {
    EXPECT_OK(list(L"Add", Transient<Point2d>(point)).Result());
  }
  return list.Object();
}

}  // namespace

Scene ControlPointAndEquationCurvesScene() {
  const TestDocument part = NewPart();
  const CComPtr<PlanarSketch> sketch = part.Wrap<PlanarSketch>(KxSeedPlanarSketch(part));
  const Late splines = Late(sketch)(L"SketchControlPointSplines");
  const Late spline = splines(L"Add", ListOf({{0, 0}, {1, 2}, {3, 2}, {4, 0}}));
  const Late curves = Late(sketch)(L"SketchEquationCurves");
  // Apart from the spline, so that finding profiles need not compare their many pieces.
  const Late curve = curves(L"Add", 0x18001, 0x18101, L"t + 40", L"t ^ 2 / 10", 0, 10);

  const Late definition = Late(part.Script())(L"SketchBlockDefinitions")(L"Add", L"Curves");
  EXPECT_OK(
      definition(L"SketchControlPointSplines")(L"Add", ListOf({{0, 0}, {1, 1}, {2, 0}})).Result());
  // The cast gives the null the type of a text for the second equation, which this form does
  // without.
  EXPECT_OK(definition(L"SketchEquationCurves")(L"Add", 0x18002, 0, L"x / 2",
                                                static_cast<const wchar_t*>(nullptr), 10, 15)
                .Result());
  EXPECT_OK(Late(sketch)(L"SketchBlocks")(L"Add", definition.Object(),
                                          Transient<Point2d>(ZmGePoint2d(10, 0)))
                .Result());

  const TestDocument assembly = NewAssembly();
  // Item 2 of either collection is the curve seen through the block, since the sketch's own curve
  // was added first.
  return {{part, assembly},
          {sketch, splines.Object(), spline.Object(), curves.Object(), curve.Object(),
           splines(L"Item", 2).Object(), curves(L"Item", 2).Object(),
           assembly.Place(part, 10, 0, 0), spline(L"ControlPoint", 2).Object()}};
}

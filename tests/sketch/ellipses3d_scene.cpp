/*
 * Draws ellipses and elliptical arcs straight into the model of a 3D sketch, and builds a scene
 * around them. Each drawing runs in a transaction that creates the curve, and for an arc its two
 * end points, and attaches them to the sketch. The scene then adds a control-point spline and a
 * line included from a second sketch through the automation interface, and places the part in an
 * assembly. Automation objects are fetched after the drawing, because the lists are read by index.
 */
#include "sketch/ellipses3d_scene.h"

#include "dsgmodel/sketch3d/ellipse3.h"
#include "support/host_test.h"
#include "support/transients.h"

namespace {

// Runs make inside the transaction and hands back what it created. The result is set from within,
// so it stays null if the transaction never gets to run its body.
template <class Make>
RDxSketchEllipse3* Draw(RDxSketch3d& sketch, const Make& make) {
  RDxSketchEllipse3* made = nullptr;
  EXPECT_OK(sketch.Transact(L"Draw 3D Ellipse", [&] {
    made = make(*sketch.GetFragment());
    // Creating the node puts it into the fragment only; this ties it to the sketch.
    made->SetSketch3d(&sketch);
  }));
  return made;
}

// Opens no transaction of its own, so it has to be called inside one. The arc below calls it from
// within Draw, which makes the points and the curve a single undo step.
RDxPoint3* DrawPoint(RDxSketch3d& sketch, const ZmGePoint3d& position) {
  auto* point = sketch.GetFragment()->Create<RDxPoint3>(position);
  point->SetSketch3d(&sketch);
  return point;
}

}  // namespace

RDxSketchEllipse3* DrawEllipse3d(RDxSketch3d& sketch, const ZmGeEllipArc3d& ellipse) {
  return Draw(sketch,
              [&](RDxFragment& fragment) { return fragment.Create<RDxSketchEllipse3>(ellipse); });
}

RDxSketchEllipse3* DrawEllipticalArc3d(RDxSketch3d& sketch, const ZmGeEllipArc3d& arc) {
  return Draw(sketch, [&](RDxFragment& fragment) {
    // The points are made first because the arc takes them when it is created, and they sit
    // exactly at the ends of its shape.
    RDxPoint3* start = DrawPoint(sketch, arc.startPoint());
    RDxPoint3* end = DrawPoint(sketch, arc.endPoint());
    return fragment.Create<RDxSketchEllipse3>(arc, start, end);
  });
}

Scene Ellipses3DScene() {
  const TestDocument part = NewPart();
  const Late sketch = Late(part.Script())(L"Sketches3D")(L"Add");
  auto* node = NodeOf<RDxSketch3d>(sketch.Object());
  const ZmGeEllipArc3d shape({0, 0, 0}, ZmGeVector3d::kXAxis, ZmGeVector3d::kYAxis, 3, 2);
  // Stands upright in the plane of x and z and covers parameters 0 to 2, so it starts at (3, 0, 1)
  // and stays open.
  const ZmGeEllipArc3d piece({0, 0, 1}, ZmGeVector3d::kXAxis, ZmGeVector3d::kZAxis, 3, 2, 0, 2);
  DrawEllipse3d(*node, shape);
  DrawEllipticalArc3d(*node, piece);
  const Late ellipse = sketch(L"SketchEllipses3D")(L"Item", 1);
  const Late arc = sketch(L"SketchEllipticalArcs3D")(L"Item", 1);
  EXPECT_OK(ellipse.Result());
  EXPECT_OK(arc.Result());

  const Late controlPoints = Late(RunningHost())(L"NewCollection");
  // The four positions do not lie in one plane, so the spline is truly spatial.
  for (const ZmGePoint3d& at :
       {ZmGePoint3d(5, 0, 0), ZmGePoint3d(6, 2, 0), ZmGePoint3d(8, 2, 1), ZmGePoint3d(9, 0, 1)}) {
    EXPECT_OK(controlPoints(L"Add", CComVariant(static_cast<IDispatch*>(Transient<Point>(at).p)))
                  .Result());
  }
  const Late polygon = sketch(L"SketchControlPointSplines3D")(L"Add", controlPoints);
  EXPECT_OK(polygon.Result());

  // The line is drawn in a sketch of its own, between the first two of the collected positions,
  // and is then included in the first sketch.
  const Late source = Late(part.Script())(L"Sketches3D")(L"Add");
  const Late line = source(L"SketchLines3D")(L"AddByTwoPoints", controlPoints(L"Item", 1),
                                             controlPoints(L"Item", 2));
  const Late tied = sketch(L"Include", line);
  EXPECT_OK(tied.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  const CComPtr<IDispatch> ellipseProxy = ProxyOf<IDispatch>(ellipse.Object(), occurrence);
  const CComPtr<IDispatch> arcProxy = ProxyOf<IDispatch>(arc.Object(), occurrence);
  const CComPtr<IDispatch> polygonProxy = ProxyOf<IDispatch>(polygon.Object(), occurrence);
  const Late sketchProxy(ProxyOf<IDispatch>(sketch.Object(), occurrence));
  // The native lists and curves come first, followed by what is seen through the occurrence.
  return {{part, assembly},
          {sketch(L"SketchEllipses3D").Object().p, sketch(L"SketchEllipticalArcs3D").Object().p,
           ellipse.Object().p, arc.Object().p, ellipseProxy.p, arcProxy.p,
           sketchProxy(L"SketchEllipses3D").Object().p}};
}

/*
 * Fills a 3D sketch with curves, constraints, dimensions and a profile, then places its part in an
 * assembly and collects native objects together with proxies. The steps build on each other:
 * constraints and dimensions refer to curves drawn earlier, and a proxy needs both its native
 * object and the occurrence. Calls are late-bound, and EXPECT_OK marks refused ones where they are
 * made.
 */
#include "sketch/sketches3d_scene.h"

#include "geomlib/nurb_curve.h"
#include "support/host_test.h"
#include "support/transients.h"

namespace {

// The cast chooses the IDispatch constructor of CComVariant, so the argument travels as
// VT_DISPATCH. The variant takes its own reference, which keeps the point alive after the
// temporary smart pointer is gone.
CComVariant At(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

}  // namespace

Scene Sketches3DScene() {
  const TestDocument part = NewPart();
  const Late sketches = Late(part.Script())(L"Sketches3D");
  const Late route = sketches(L"Add");
  EXPECT_OK(route.Put(L"Name", L"Route"));
  // A second sketch that stays empty; the drawing below goes into route.
  EXPECT_OK(sketches(L"Add").Result());

  const Late lines = route(L"SketchLines3D");
  const Late line = lines(L"AddByTwoPoints", At(0, 0, 0), At(3, 4, 0));
  // Starts at the end point object of the first line, not merely at an equal position, so both
  // lines share that point. It climbs 12 along z, at right angles to the first.
  EXPECT_OK(lines(L"AddByTwoPoints", line(L"EndSketchPoint"), At(3, 4, 12)).Result());
  const Late point = route(L"SketchPoints3D")(L"Add", At(1, 2, 3));
  const CComPtr<Vector> normal = Transient<Vector>(ZmGeVector3d(0, 0, 1));
  const Late circle = route(L"SketchCircles3D")(L"AddByCenterRadius", At(0, 0, 0),
                                                CComVariant(static_cast<IDispatch*>(normal)), 2.0);

  // Starts on the first line's start point and passes (1, 1, 0) to end at (2, 0, 0): a half circle
  // of radius 1 about (1, 0, 0).
  const Late arc = route(L"SketchArcs3D")(L"AddByThreePoints", line(L"StartSketchPoint"),
                                          At(1, 1, 0), At(2, 0, 0));

  const Late equations =
      route(L"SketchEquationCurves3D")(L"Add", 0x18101, L"10 * t", L"20 * t", L"5", 0, 1);
  EXPECT_OK(equations.Result());

  const Late fitPoints = Late(RunningHost())(L"NewCollection");
  for (const CComVariant& at : {At(5, 0, 0), At(6, 1, 0), At(7, 0, 1), At(8, 2, 2)}) {
    EXPECT_OK(fitPoints(L"Add", at).Result());
  }
  const Late spline = route(L"SketchSplines3D")(L"Add", fitPoints, 0x6702);
  EXPECT_OK(spline(L"SetHandle", spline(L"FitPoint", 2), true).Result());
  const Late handle = spline(L"GetHandle", spline(L"FitPoint", 2));
  EXPECT_OK(handle.Result());
  // Read before the scene adds constraints of its own, so item 1 is one that came with the curves
  // drawn above. Further down, it would no longer show that.
  const Late fitted = route(L"GeometricConstraints3D")(L"Item", 1);
  EXPECT_OK(fitted.Result());

  // A straight piece of degree 1 from (0, 5, 0) to (3, 5, 4), 5 long. Two poles at degree 1 take 2
  // + 1 + 1 = 4 knots, which is why four are listed.
  const ZmGeNurbDefinition<3> segment{1, {{0, 5, 0}, {3, 5, 4}}, {0, 0, 1, 1}, {}, false};
  const CComPtr<BSplineCurve3d> shape = Transient<BSplineCurve3d>(ZmGeNurbCurve3d(segment));
  const Late fixed =
      route(L"SketchFixedSplines3D")(L"Add", CComVariant(static_cast<IDispatch*>(shape)));
  EXPECT_OK(fixed.Result());

  const Late constraints = route(L"GeometricConstraints3D");
  const Late upright = constraints(L"AddParallelToZAxis", line);
  EXPECT_OK(upright.Result());
  for (const wchar_t* add : {L"AddParallelToXAxis", L"AddParallelToYAxis"}) {
    EXPECT_OK(constraints(add, line).Result());
  }
  for (const wchar_t* add :
       {L"AddParallelToXYPlane", L"AddParallelToYZPlane", L"AddParallelToXZPlane"}) {
    EXPECT_OK(constraints(add, arc).Result());
  }
  // Item counts from 1, so this is the line drawn from the end of the first.
  const Late second = lines(L"Item", 2);
  const Late parallel = constraints(L"AddParallel", line, second);
  EXPECT_OK(parallel.Result());
  // The same two lines are asked to be parallel, perpendicular and collinear, so the scene relies
  // on the calls being accepted, not on a solved shape. Braces evaluate their entries left to
  // right, so the constraints are added in the order written and checked afterwards.
  const Late pairs[] = {
      constraints(L"AddCoincident", line(L"StartSketchPoint"), second),
      constraints(L"AddMidpoint", second(L"EndSketchPoint"), line),
      constraints(L"AddCollinear", line, second),
      constraints(L"AddPerpendicular", line, second),
      constraints(L"AddEqual", line, second),
      constraints(L"AddGround", point),
      constraints(L"AddCustom", circle, L"add-in"),
      constraints(L"AddTangent", line, second),
      constraints(L"AddSmooth", line, second),
      constraints(L"AddOnFace", point, Late(part.Script())(L"WorkPlanes")(L"Item", 3)),
  };
  for (const Late& pair : pairs) {
    EXPECT_OK(pair.Result());
  }

  const Late dimensions = route(L"DimensionConstraints3D");
  const Late length = dimensions(L"AddLineLength", line, CComVariant(), true);
  EXPECT_OK(length.Result());
  const Late distance =
      dimensions(L"AddTwoPointDistance", line(L"StartSketchPoint"), second(L"EndSketchPoint"));
  EXPECT_OK(distance.Result());
  const Late angle = dimensions(L"AddTwoLineAngle", line, second);
  EXPECT_OK(angle.Result());
  const Late splineLength = dimensions(L"AddSplineLength", spline);
  EXPECT_OK(splineLength.Result());
  const Late height = dimensions(L"AddPointAndPlaneDistance", second(L"EndSketchPoint"),
                                 Late(part.Script())(L"WorkPlanes")(L"Item", 3));
  EXPECT_OK(height.Result());

  const Late profile = route(L"Profiles3D")(L"AddFromSketch");
  EXPECT_OK(profile.Result());
  const Late path = profile(L"Item", 1);
  const Late step = path(L"Item", 1);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  const CComPtr<IDispatch> proxy = ProxyOf<IDispatch>(route.Object(), occurrence);
  const CComPtr<IDispatch> lineProxy = ProxyOf<IDispatch>(line.Object(), occurrence);
  const CComPtr<IDispatch> pointProxy = ProxyOf<IDispatch>(point.Object(), occurrence);
  const CComPtr<IDispatch> circleProxy = ProxyOf<IDispatch>(circle.Object(), occurrence);
  const CComPtr<IDispatch> arcProxy = ProxyOf<IDispatch>(arc.Object(), occurrence);
  const CComPtr<IDispatch> uprightProxy = ProxyOf<IDispatch>(upright.Object(), occurrence);
  const CComPtr<IDispatch> lengthProxy = ProxyOf<IDispatch>(length.Object(), occurrence);
  const CComPtr<IDispatch> equationsProxy = ProxyOf<IDispatch>(equations.Object(), occurrence);
  const CComPtr<IDispatch> splineProxy = ProxyOf<IDispatch>(spline.Object(), occurrence);
  const CComPtr<IDispatch> handleProxy = ProxyOf<IDispatch>(handle.Object(), occurrence);
  const CComPtr<IDispatch> fittedProxy = ProxyOf<IDispatch>(fitted.Object(), occurrence);
  const CComPtr<IDispatch> fixedProxy = ProxyOf<IDispatch>(fixed.Object(), occurrence);
  const CComPtr<IDispatch> splineLengthProxy =
      ProxyOf<IDispatch>(splineLength.Object(), occurrence);
  // The profile, its path and its step are reached by walking down from the sketch's proxy, not by
  // asking the occurrence for each.
  const Late profileProxy = Late(proxy)(L"Profiles3D")(L"Item", 1);
  const Late pathProxy = profileProxy(L"Item", 1);
  const Late stepProxy = pathProxy(L"Item", 1);
  // The raw pointers are read while the locals still own their objects, since the result is built
  // before the locals are destroyed.
  return {{part, assembly},
          {proxy.p,
           line.Object().p,
           point.Object().p,
           circle.Object().p,
           arc.Object().p,
           upright.Object().p,
           parallel.Object().p,
           lineProxy.p,
           pointProxy.p,
           circleProxy.p,
           length.Object().p,
           distance.Object().p,
           angle.Object().p,
           height.Object().p,
           arcProxy.p,
           uprightProxy.p,
           lengthProxy.p,
           equations.Object().p,
           equationsProxy.p,
           spline.Object().p,
           handle.Object().p,
           splineProxy.p,
           handleProxy.p,
           fitted.Object().p,
           fittedProxy.p,
           fixed.Object().p,
           fixedProxy.p,
           splineLength.Object().p,
           splineLengthProxy.p,
           profile.Object().p,
           path.Object().p,
           step.Object().p,
           profileProxy.Object().p,
           pathProxy.Object().p,
           stepProxy.Object().p}};
}

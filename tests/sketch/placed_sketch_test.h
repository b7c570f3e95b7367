/*
 * Gives tests a late-bound view of a new part: curves are drawn, counted and compared through
 * named calls on Late objects, as a script would make them. The fixture builds its objects while
 * it is constructed: the script host and the part's model first, then the offset plane, then the
 * sketch. Test bodies draw on that sketch with the static helpers and read ends and centres back
 * as geometry.
 */
#pragma once

#include <initializer_list>

#include "idl/topology.h"
#include "sketch/sketch_test.h"

// A test that works as a script does, on a sketch on the plane z = 3 of a new part.
class PlacedSketchTest : public PartTest {
 protected:
  static Late Line(const Late& sketch, double x1, double y1, double x2, double y2) {
    return sketch(L"SketchLines")(L"AddByTwoPoints", At(x1, y1), At(x2, y2));
  }

  static Late Circle(const Late& sketch, double x, double y, double radius) {
    return sketch(L"SketchCircles")(L"AddByCenterRadius", At(x, y), radius);
  }

  static CComPtr<IDispatch> Start(const Late& curve) { return Place(curve, L"StartSketchPoint"); }
  static CComPtr<IDispatch> End(const Late& curve) { return Place(curve, L"EndSketchPoint"); }
  static CComPtr<IDispatch> Center(const Late& curve) { return Place(curve, L"CenterSketchPoint"); }

  static CComPtr<IDispatch> InModel(const Late& sketch, double x, double y) {
    return sketch(L"SketchToModelSpace", At(x, y)).Object();
  }

  static LONG Count(const Late& collection) { return collection(L"Count").Integer(); }
  static bool Same(const Late& a, const Late& b) { return IsSameObject(a.Object(), b.Object()); }

  Late List(std::initializer_list<Late> items) const {
    const Late list = script_(L"NewCollection");
    for (const Late& item : items) {
      // A failed Add is reported but does not stop the test, because the fatal assertions cannot
      // be used in a function that returns a value.
      EXPECT_OK(list(L"Add", item).Result());
    }
    return list;
  }

  // The planes YZ, XZ and XY, and the axes X, Y and Z, count from 1.
  Late BasePlane(LONG index) const { return model_(L"WorkPlanes")(L"Item", index); }
  Late BaseAxis(LONG index) const { return model_(L"WorkAxes")(L"Item", index); }

  Late FixedPoint(double x, double y, double z) const {
    return model_(L"WorkPoints")(L"AddFixed", script_(L"Point", x, y, z));
  }

  const Late script_{host_};
  const Late model_{part_.Script()};
  const Late sketches_ = model_(L"Sketches");
  // Members are initialised in the order of their declaration, so model_ has to stay above this
  // line, where BasePlane reads it, and plane_ above sketch_. Item 3 is the XY plane, which the
  // offset lifts to z = 3.
  const Late plane_ = model_(L"WorkPlanes")(L"AddByPlaneAndOffset", BasePlane(3), 3.0);
  const Late sketch_ = sketches_(L"Add", plane_);

 private:
  static CComPtr<IDispatch> Place(const Late& curve, const wchar_t* point) {
    return curve(point)(L"Geometry").Object();
  }
};

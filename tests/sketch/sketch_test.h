/*
 * Gives sketch tests a ready sketch and short ways to draw in it and read it back. Coordinates
 * become transient points, which the fixture passes to the sketch's typed collections, while
 * counts and curve ends are read late-bound, so those helpers need no particular interface.
 */
#pragma once

#include <vector>

#include "app/sketch_builder.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/sketch/views.h"
#include "idl/sketch/lines.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/points.h"
#include "support/host_test.h"
#include "support/transients.h"

inline CComPtr<Point2d> At(double x, double y) {
  return Transient<Point2d>(ZmGePoint2d(x, y));
}

inline LONG CountOf(IUnknown* collection) {
  return Late(collection)(L"Count").Integer();
}

inline CComPtr<Point2d> PositionOf(SketchPoint* point) {
  return Get(point, &SketchPoint::get_Geometry);
}

// The ends of a curve of any kind.
inline CComPtr<SketchPoint> StartOf(IUnknown* curve) {
  return Late(curve)(L"StartSketchPoint").As<SketchPoint>();
}

inline CComPtr<SketchPoint> EndOf(IUnknown* curve) {
  return Late(curve)(L"EndSketchPoint").As<SketchPoint>();
}

// A test that starts from an empty sketch of a new part, at z = 3 and with the model's axes.
class SketchTest : public PartTest {
 protected:
  CComPtr<SketchPoints> Points() const { return Get(sketch_, &Sketch::get_SketchPoints); }
  CComPtr<SketchLines> Lines() const { return Get(sketch_, &Sketch::get_SketchLines); }

  CComPtr<SketchPoint> AddPoint(double x, double y) const {
    return Get(Points(), &SketchPoints::Add, At(x, y), false);
  }

  CComPtr<SketchLine> AddLine(IDispatch* start, IDispatch* end) const {
    return Get(Lines(), &SketchLines::AddByTwoPoints, start, end);
  }

  // The coordinates go in as transient points, not as sketch points, through the overload above.
  CComPtr<SketchLine> AddLine(double x1, double y1, double x2, double y2) const {
    return AddLine(At(x1, y1), At(x2, y2));
  }

  CComPtr<SketchEntitiesEnumerator> AddRectangle(double x1, double y1, double x2, double y2) const {
    return Get(Lines(), &SketchLines::AddAsTwoPointRectangle, At(x1, y1), At(x2, y2));
  }

  // Declared before sketch_, because members are initialised in declaration order and sketch_
  // wraps this node. The translation lifts the sketch to z = 3: (1, 2) in it is (1, 2, 3) in the
  // model.
  RDxPlanarSketch* const node_ = KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 3}));
  const CComPtr<PlanarSketch> sketch_ = part_.Wrap<PlanarSketch>(node_);
};

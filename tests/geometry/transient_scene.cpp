/*
 * Fills a scene with transient objects made from a plane, a line and six curves, 20 objects in
 * all.
 */
#include "geometry/transient_scene.h"

#include "geometry/sample_curves.h"
#include "geomlib/bound_block.h"
#include "geomlib/line.h"
#include "geomlib/plane.h"
#include "geomlib/projection.h"
#include "support/transients.h"

Scene TransientScene() {
  Scene scene;
  const auto add = [&](const auto& value) { scene.objects.push_back(Transient<IUnknown>(value)); };
  // Each curve gives three objects: itself, its lifted copy and its bounding box. Full and partial
  // arcs are added separately because they yield different kinds of object.
  const auto addCurve = [&](const ZmGeCurve2d& curve) {
    add(curve);
    add(*ZmGeLift(curve));
    add(curve.orthoBoundBlock());
  };

  add(ZmGePlane({1, 2, 3}, ZmGeVector3d::kZAxis));
  add(ZmGeLine3d({1, 2, 3}, ZmGeVector3d::kXAxis));
  addCurve(ZmGeLineSeg2d({0, 0}, {3, 4}));
  addCurve(ZmGeCircArc2d({1, 2}, 3));
  addCurve(ZmGeCircArc2d({1, 2}, 3, 0, 1));
  addCurve(ZmGeEllipArc2d({}, {1, 0}, 2, 1));
  addCurve(ZmGeEllipArc2d({}, {1, 0}, 2, 1, 0, 1));
  addCurve(RationalQuarter());
  return scene;
}

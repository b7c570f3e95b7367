#pragma once

#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "geomlib/interpolation.h"
#include "geomlib/line_seg.h"

// The quarter of the unit circle from (1, 0) to (0, 1).
inline ZmGeNurbCurve2d RationalQuarter() {
  return ZmGeNurbCurve2d({2, {{1, 0}, {1, 1}, {0, 1}}, {0, 0, 0, 1, 1, 1}, {1, std::sqrt(0.5), 1}});
}

// The parabola y = x² from -1 to 1.
inline ZmGeNurbCurve2d Parabola() {
  return ZmGeNurbCurve2d::onControlPolygon(2, {{-1, 1}, {0, -1}, {1, 1}});
}

// A spline that swings about the X axis, crossing it at 1, 3 and 5.
inline ZmGeNurbCurve2d Wave() {
  return ZmGeInterpolate<2>(
             {{{0, 1}}, {{1, 0}}, {{2, -1}}, {{3, 0}}, {{4, 1}}, {{5, 0}}, {{6, -1}}})
      .value();
}

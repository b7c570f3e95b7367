#pragma once

#include "dsgmodel/sketch/conic2.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/sketch.h"

// Turns shapes into curves of a sketch, within a transaction. The curves of one builder share a
// point wherever their ends or centres coincide.
class KX_HOST_API RDxShapeBuilder {
 public:
  explicit RDxShapeBuilder(RDxPlanarSketch& sketch) : sketch_(sketch) {}

  // Offers a point of the sketch for the curves to stand on.
  void Share(RDxPoint2* point) { points_.push_back(point); }

  RDxPoint2* PointAt(const ZmGePoint2d& position);
  RDxPoints2 EndsOf(const ZmGeCurve2d& shape);

  // A line, an arc, a circle, an ellipse, an elliptical arc or a spline without fit points.
  RDxCurve2* Add(const ZmGeCurve2d& shape);

 private:
  RDxArcEnds ArcEndsOf(const ZmGeConicArc<2>& arc);

  RDxPlanarSketch& sketch_;
  RDxPoints2 points_;
};

// Gives such a curve, and its points, a new shape. False, with nothing changed, when that would
// take a curve of another kind.
KX_HOST_API bool RDxReshape(RDxCurve2& curve, const ZmGeCurve2d& shape);

/*
 * Turns plain 2D shapes into sketch curves and fits existing curves to new shapes. Add picks the
 * kind of curve from the type of the shape and takes its points from PointAt, so curves drawn by
 * one builder share points where they meet. RDxReshape keeps the curve and its points and changes
 * only their positions and sizes, which works while the type stays the same.
 */
#include "dsgmodel/sketch/shape_builder.h"

#include <algorithm>
#include <memory>

#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/spline2.h"

namespace {

// Ends that were worked out apart meet only to rounding.
constexpr ZmGeTol kSharingGap(1e-9);

RDxEllipseAxes AxesOf(const ZmGeEllipArc2d& ellipse) {
  return {ellipse.majorAxis(), ellipse.majorRadius(), ellipse.minorRadius()};
}

// A closed curve has no start point and nothing to move; a curve with a start point must have an
// end point too.
void MoveEnds(const RDxCurve2& curve, const ZmGeCurve2d& shape) {
  if (RDxPoint2* start = curve.GetStartPoint()) {
    start->SetPosition(shape.startPoint());
    curve.GetEndPoint()->SetPosition(shape.endPoint());
  }
}

bool ReshapeConic(RDxConic2& conic, const ZmGeConicArc<2>& shape) {
  // A whole circle or ellipse has no end points and an arc needs them, so neither can become the
  // other.
  if (conic.IsBounded() == shape.isClosed()) {
    return false;
  }
  if (auto* arc = KxMetaCast<RDxArc2>(&conic)) {
    arc->SetCircleRadius(shape.firstSemiAxis().length());
  } else {
    KxMetaCast<RDxEllipticArc2>(&conic)->SetAxes(AxesOf(static_cast<const ZmGeEllipArc2d&>(shape)));
  }

  const std::unique_ptr<ZmGeCurve2d> directed = shape.clone();
  // The stored curve keeps its sense of rotation. If it runs counter-clockwise and the new shape
  // runs clockwise from A to B, the reversed copy puts the start at B and the end at A, so the
  // same arc is covered.
  if (shape.isClockWise() == conic.IsCounterClockwise()) {
    directed->reverseParam();
  }
  conic.GetCenterPoint()->SetPosition(shape.center());
  MoveEnds(conic, *directed);
  return true;
}

}  // namespace

// Reuses the first point of this builder within the tolerance, and adds one to the sketch if there
// is none. Centres come through here as well, so concentric arcs share theirs.
RDxPoint2* RDxShapeBuilder::PointAt(const ZmGePoint2d& position) {
  const auto found = std::ranges::find_if(points_, [&](const RDxPoint2* point) {
    return point->GetPosition().isEqualTo(position, kSharingGap);
  });
  return found != points_.end() ? *found : points_.emplace_back(sketch_.AddCurvePoint(position));
}

RDxPoints2 RDxShapeBuilder::EndsOf(const ZmGeCurve2d& shape) {
  return {PointAt(shape.startPoint()), PointAt(shape.endPoint())};
}

// A closed shape gets empty ends; otherwise the last value says whether the arc runs
// counter-clockwise.
RDxArcEnds RDxShapeBuilder::ArcEndsOf(const ZmGeConicArc<2>& arc) {
  if (arc.isClosed()) {
    return {};
  }
  return {PointAt(arc.startPoint()), PointAt(arc.endPoint()), !arc.isClockWise()};
}

RDxCurve2* RDxShapeBuilder::Add(const ZmGeCurve2d& shape) {
  if (const auto* arc = dynamic_cast<const ZmGeCircArc2d*>(&shape)) {
    RDxPoint2* center = PointAt(arc->center());
    return arc->isClosed() ? sketch_.Add<RDxArc2>(center, arc->radius())
                           : sketch_.Add<RDxArc2>(center, ArcEndsOf(*arc));
  }
  if (const auto* arc = dynamic_cast<const ZmGeEllipArc2d*>(&shape)) {
    RDxPoint2* center = PointAt(arc->center());
    return sketch_.Add<RDxEllipticArc2>(center, AxesOf(*arc), ArcEndsOf(*arc));
  }

  // EndsOf may add points to the sketch, so it waits until both conic cases have returned; a
  // closed circle would otherwise leave a stray point.
  const RDxPoints2 ends = EndsOf(shape);
  if (const auto* nurb = dynamic_cast<const ZmGeNurbCurve2d*>(&shape)) {
    return sketch_.Add<RDxRefSpline>(ends, *nurb);
  }
  // Whatever is neither conic nor spline is drawn as a straight line between its ends.
  return sketch_.Add<RDxLine2>(ends.front(), ends.back());
}

bool RDxReshape(RDxCurve2& curve, const ZmGeCurve2d& shape) {
  // The casts below rely on this comparison, since they take the shape's type from the kind of the
  // curve.
  if (curve.AllocZmGeCurve2d()->type() != shape.type()) {
    return false;
  }
  if (auto* conic = KxMetaCast<RDxConic2>(&curve)) {
    return ReshapeConic(*conic, static_cast<const ZmGeConicArc<2>&>(shape));
  }
  if (auto* spline = KxMetaCast<RDxFreeformCurve2>(&curve)) {
    spline->SetNurb(static_cast<const ZmGeNurbCurve2d&>(shape));
  }
  MoveEnds(curve, shape);
  return true;
}

/*
 * Derives curves of a 3D sketch from other geometry: splines on a face, intersections, projections
 * onto surfaces and silhouettes. MakeShapes turns the sources of a generator into bare shapes;
 * KxMakeGeneratedGeometry makes sketch geometry of them once, and Compute later gives that
 * geometry the fresh shapes. The two are matched by their place in generated_, so MakeShapes has
 * to keep a steady order and number of shapes. Geometry is driven only while it is still a
 * dependent of its generator: Drive ties it, Release unties it, and the list is not shortened when
 * one piece goes.
 */
#include "dsgmodel/sketch3d/generators3.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/profile/profile.h"
#include "dsgmodel/sketch/source.h"
#include "dsgmodel/sketch3d/circle3.h"
#include "dsgmodel/sketch3d/constraints.h"
#include "dsgmodel/sketch3d/line3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "geomlib/angle.h"
#include "geomlib/circ_arc.h"
#include "geomlib/crossings.h"
#include "geomlib/interpolation.h"
#include "geomlib/line_seg.h"
#include "geomlib/projection.h"
#include "geomlibx/surfaces.h"
#include "idl/sketch3d/codes.h"
#include "modelquery/primitives.h"
#include "modelquery/section.h"
#include "worksvc/drawn_extent.h"

RSE_DEFINE_OBJECT(RDxCurveGenerator3);
RSE_DEFINE_OBJECT(RDxCurveOnSurface);
RSE_DEFINE_OBJECT(RDxIntersectionCurve);
RSE_DEFINE_OBJECT(RDxCurveToSurfaceProjection);
RSE_DEFINE_OBJECT(RDxFacePlane3);
RSE_DEFINE_OBJECT(RDxEdgeCurve3);
RSE_DEFINE_OBJECT(RDxVertexPoint3);

namespace {

using Shapes = std::vector<std::unique_ptr<ZmGeCurve3d>>;

// Curves without a closed form here are fitted through this many steps along them.
constexpr int kSampleSteps = 48;
// Stretches of a cut no longer than this are dropped, so that two crossings that fall together, as
// at a corner shared by two edges, leave no sliver.
constexpr double kCoincidence = 1e-9;

// MakeGeometry and Reshape both ask this, so what was made as a circle is reshaped only by a
// circle. Their casts to ZmGeCircArc3d rest on it. An arc short of the full turn goes the way of
// the splines.
bool IsFullCircle(const ZmGeCurve3d& shape) {
  const auto* arc = dynamic_cast<const ZmGeCircArc3d*>(&shape);
  return arc && std::abs(arc->sweepAng() - kTwoPi) < 1e-12;
}

// A spline through the points; a closed one drops the last, which repeats the first.
std::optional<ZmGeNurbCurve3d> FitThrough(std::vector<ZmGePoint3d> points, bool closed) {
  if (closed && points.size() > 2 && points.front().isEqualTo(points.back())) {
    points.pop_back();
  }
  std::vector<ZmGeFitPoint<3>> fit;
  for (const ZmGePoint3d& point : points) {
    // A point that coincides with the one before it adds nothing to the fit but a step of no
    // length, so it is left out.
    if (fit.empty() || !fit.back().position.isEqualTo(point)) {
      fit.push_back({point});
    }
  }
  return ZmGeInterpolate<3>(fit, closed);
}

// A circle or an ellipse, or a piece of one, exactly: a rational quadratic spline of one span for
// each quarter turn or less.
ZmGeNurbCurve3d ExactSpline(const ZmGeConicArc<3>& conic) {
  const double sweep = conic.sweepAng();
  // The 1e-9 keeps rounding from adding a span: a quotient of 2.0000000001 for a half turn still
  // gives 2. A sweep of 3 gives 1.91, so two spans of 1.5. At least one span is kept, or a sweep
  // of zero would divide by zero below.
  const int spans = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kHalfPi - 1e-9)));
  const double step = sweep / spans;
  const ZmGeVector3d first = conic.firstSemiAxis();
  const ZmGeVector3d second = conic.secondSemiAxis();
  const auto at = [&](double angle, double scale) {
    return conic.center() + (first * std::cos(angle) + second * std::sin(angle)) * scale;
  };
  ZmGeNurbDefinition<3> definition;
  definition.degree = 2;
  definition.knots = {0, 0, 0};
  definition.poles.push_back(at(conic.startAng(), 1));
  definition.weights.push_back(1);
  for (int span = 0; span < spans; ++span) {
    const double start = conic.startAng() + step * span;
    // The middle pole of a span is where the tangents at its two ends meet, which is 1 / cos(step
    // / 2) semi-axes out, and its weight is that cosine. For a quarter turn these are 1.414 and
    // 0.707. Spans of a quarter turn or less keep the cosine well away from zero.
    definition.poles.push_back(at(start + step / 2, 1 / std::cos(step / 2)));
    definition.weights.push_back(std::cos(step / 2));
    definition.poles.push_back(at(start + step, 1));
    definition.weights.push_back(1);
    // Each inner knot is doubled, as one quadratic span ends there and the next begins. Two spans
    // give the knots 0, 0, 0, 0.5, 0.5, 1, 1, 1 for five poles: the last pair comes from the loop
    // and the final 1 from the line after it.
    const double knot = static_cast<double>(span + 1) / spans;
    definition.knots.push_back(knot);
    definition.knots.push_back(knot);
  }
  definition.knots.push_back(1);
  // A full turn in either sense counts. MakeGeometry goes by this flag to give the curve one point
  // or two.
  definition.periodic = std::abs(std::abs(sweep) - kTwoPi) < 1e-12;
  return ZmGeNurbCurve3d(std::move(definition));
}

// The shape as a spline: itself when it is one, exact for a conic, else fitted through points
// along it.
std::optional<ZmGeNurbCurve3d> AsSpline(const ZmGeCurve3d& shape) {
  if (const auto* spline = dynamic_cast<const ZmGeNurbCurve3d*>(&shape)) {
    return *spline;
  }
  if (const auto* conic = dynamic_cast<const ZmGeConicArc<3>*>(&shape)) {
    return ExactSpline(*conic);
  }
  return FitThrough(shape.samplePoints(kSampleSteps), shape.isClosed());
}

// Null is passed over, and so is a point that is tied already, such as the one that two chained
// curves share; without the test it would be tied again by the second curve.
void DrivePoint(RDxCurveGenerator3& generator, RDxPoint3* point) {
  if (point && !generator.Dependents().Contains(point)) {
    point->SetGeomFlag(RDxGeometry::kReferenceFlag, true);
    point->AddDependency(&generator);
  }
}

// Curves made together that end at one position share the point there, so that they chain.
RDxPoint3* MakePoint(RDxSketch3d& sketch, const ZmGePoint3d& position,
                     std::vector<RDxPoint3*>& made) {
  // The search covers just the points in the list, which KxMakeGeneratedGeometry starts empty. A
  // point that was in the sketch before is therefore not taken over, even at the same position.
  for (RDxPoint3* point : made) {
    if (point->GetPoint().isEqualTo(position)) {
      return point;
    }
  }
  auto* point = sketch.GetFragment()->Create<RDxPoint3>(position);
  point->SetSketch3d(&sketch);
  made.push_back(point);
  return point;
}

// Within a transaction: sketch geometry of the shape.
HRESULT MakeGeometry(RDxSketch3d& sketch, const ZmGeCurve3d& shape, std::vector<RDxPoint3*>& made,
                     RDxCurve3*& curve) {
  RDxFragment& fragment = *sketch.GetFragment();
  if (shape.isKindOf(ZmGeEntityKind::kLineSeg3d)) {
    // A line whose ends coincide would get the same point from MakePoint for both of them, so it
    // is refused first.
    KX_REQUIRE(!shape.startPoint().isEqualTo(shape.endPoint()), E_FAIL);
    curve = fragment.Create<RDxSketchLine3>(MakePoint(sketch, shape.startPoint(), made),
                                            MakePoint(sketch, shape.endPoint(), made));
  } else if (IsFullCircle(shape)) {
    curve = fragment.Create<RDxSketchCircle3>(static_cast<const ZmGeCircArc3d&>(shape));
  } else {
    const std::optional<ZmGeNurbCurve3d> spline = AsSpline(shape);
    KX_REQUIRE(spline && spline->isValid(), E_FAIL);
    // A periodic spline starts and ends in one place and gets a single point; an open one gets
    // two. Reshape relies on this count.
    std::vector<RDxPoint3*> ends{MakePoint(sketch, spline->startPoint(), made)};
    if (!spline->isPeriodic()) {
      ends.push_back(MakePoint(sketch, spline->endPoint(), made));
    }
    // The constraint holds just the ends. The course between them is not fitted but set as a fixed
    // shape below. From the next line on, `made` names the spline and hides the list of points, so
    // the points have to be made before it.
    auto* fitted = fragment.Create<RDxFittedSpline3dConstraint>(ends);
    auto* made = fragment.Create<RDxSpline3>(fitted, RDxFitMethod::kFixed, spline->isPeriodic());
    made->SetFixedShape(*spline);
    curve = made;
  }
  curve->SetSketch3d(&sketch);
  return S_OK;
}

// Gives the geometry the shape, when it is of the same kind.
HRESULT Reshape(RDxGeometry3& geometry, const ZmGeCurve3d& shape) {
  // The geometry keeps its type, since other parts of the sketch may refer to it. A shape that
  // would need another type, such as an arc that has grown into a full circle, is a failure and
  // not a replacement.
  if (auto* line = KxMetaCast<RDxSketchLine3>(&geometry)) {
    KX_REQUIRE(shape.isKindOf(ZmGeEntityKind::kLineSeg3d), E_FAIL);
    KX_REQUIRE(!shape.startPoint().isEqualTo(shape.endPoint()), E_FAIL);
    line->GetStartPoint()->SetPoint(shape.startPoint());
    line->GetEndPoint()->SetPoint(shape.endPoint());
    return S_OK;
  }
  if (auto* circle = KxMetaCast<RDxSketchCircle3>(&geometry)) {
    KX_REQUIRE(IsFullCircle(shape), E_FAIL);
    circle->SetCircle3(static_cast<const ZmGeCircArc3d&>(shape));
    return S_OK;
  }
  auto* spline = KxMetaCast<RDxSpline3>(&geometry);
  KX_REQUIRE(spline && spline->IsFixed(), E_FAIL);
  // A spline takes just the shapes that MakeGeometry would have made a spline of, so that lines
  // and full circles do not slip in by way of AsSpline.
  KX_REQUIRE(!shape.isKindOf(ZmGeEntityKind::kLineSeg3d) && !IsFullCircle(shape), E_FAIL);
  const std::optional<ZmGeNurbCurve3d> fitted = AsSpline(shape);
  // An open curve that has closed, or the other way round, no longer fits the number of end points
  // the spline was made with.
  KX_REQUIRE(fitted && fitted->isValid() && fitted->isPeriodic() == spline->IsClosed(), E_FAIL);
  const std::vector<RDxPoint3*> ends = spline->GetFitPoints();
  const ZmGePoint3d at[] = {fitted->startPoint(), fitted->endPoint()};
  // A closed spline has one fit point, so the loop stops after the start; an open one has its two
  // ends set.
  for (std::size_t index = 0; index < ends.size() && index < 2; ++index) {
    ends[index]->SetPoint(at[index]);
  }
  spline->SetFixedShape(*fitted);
  return S_OK;
}

// The shape of a curve that is given to be projected, in model space.
std::unique_ptr<ZmGeCurve3d> CurveOf(const RDxSketchSource& source) {
  // A line without a start point is not read from its own node but left to the source, as is
  // anything that is no curve.
  if (const auto* curve = KxMetaCast<RDxCurve3>(source.GetPathedObject().StoredObject())) {
    if (!KxIsA<RDxLine3>(curve) || curve->GetStartPoint()) {
      return curve->AllocZmGeCurve3d();
    }
  }
  return source.AllocCurve();
}

// Null for anything that is not work geometry. IntersectPair and CutByPlane take that to mean that
// there is no drawn extent to cut to.
const RDxGeometry3* WorkFeatureOf(const RDxSketchSource& source) {
  const auto* geometry = KxMetaCast<RDxGeometry3>(source.GetPathedObject().StoredObject());
  return geometry && geometry->IsWorkGeometry() ? geometry : nullptr;
}

// The pointer looks into the surface of the face and is not the caller's to free. Null stands for
// a flat face as well as for other round surfaces.
const ZmGeCylinder* CylinderOf(const MIxFACE& face) {
  const ZmGeRoundSurface* round = face.RoundSurface();
  return round && round->isKindOf(ZmGeEntityKind::kCylinder)
             ? static_cast<const ZmGeCylinder*>(round)
             : nullptr;
}

const RDxProfile* ProfileOf(const RDxSketchSource& source) {
  return KxMetaCast<RDxProfile>(source.GetPathedObject().StoredObject());
}

// The first loop of a region is its outline and the others are holes: a point counts when it is
// within the outline of some region and within none of the holes of that same region. An empty
// region is passed over before front() and begin() + 1 are touched.
bool IsInside(const std::vector<MIxRegion>& regions, const ZmGePoint2d& point) {
  return std::ranges::any_of(regions, [&](const MIxRegion& region) {
    if (region.empty() || !region.front().loop.encloses(point)) {
      return false;
    }
    return std::none_of(region.begin() + 1, region.end(),
                        [&](const MIxProfileLoop& hole) { return hole.loop.encloses(point); });
  });
}

// Where a plane cuts the material of a profile of a planar sketch: the stretches of the line that
// the two planes share that lie inside its regions.
HRESULT CutProfile(const RDxProfile& profile, const ZmGePlane& plane, Shapes& cuts) {
  const std::optional<std::vector<MIxRegion>> regions = profile.GetRegions();
  KX_REQUIRE(regions, E_FAIL);
  const ZmGePlane own = profile.GetPlane();
  const std::optional<ZmGeLine3d> line = own.intersection(plane);
  // Parallel planes or a profile without regions give no cuts, which is no error here. Whether
  // nothing at all was found is for MakeShapes of the intersection to judge, once each pair has
  // been tried.
  if (!line || regions->empty()) {
    return S_OK;
  }
  ZmGeBoundBlock2d box;
  for (const MIxRegion& region : *regions) {
    for (const MIxProfileLoop& loop : region) {
      box.add(loop.loop.orthoBoundBlock());
    }
  }
  const ZmGeMatrix3d toSketch = own.worldToPlane();
  const ZmGePoint3d root = toSketch * line->pointOnLine();
  const ZmGeVector3d along = toSketch * line->direction();
  // The line lies in the plane of the profile, so its third coordinate there carries nothing and
  // is dropped.
  const ZmGePoint2d start(root.x, root.y);
  const ZmGeVector2d step = ZmGeVector2d(along.x, along.y).normalized();
  // No corner of the box is further from the start than the two distances together, and the 1 puts
  // the ends of the chord clearly outside. For a box from (0, 0) to (4, 3) and a start at (0, 0)
  // the reach is 0 + 5 + 1 = 6 to either side, so no part of the profile is missed.
  const double reach = start.distanceTo(box.minPoint) + start.distanceTo(box.maxPoint) + 1;
  const ZmGeLineSeg2d chord(start - step * reach, start + step * reach);
  std::vector<double> params{chord.startParam(), chord.endParam()};
  for (const MIxRegion& region : *regions) {
    for (const MIxProfileLoop& loop : region) {
      for (const ZmGeLoop2d::CurvePointer& curve : loop.loop.curves()) {
        for (const ZmGeCrossing& crossing : ZmGeFindCrossings(chord, *curve)) {
          params.push_back(crossing.firstParam);
        }
      }
    }
  }
  // Between two neighbouring crossings the chord cannot pass from inside to outside, so testing
  // the middle of each stretch settles the whole of it. That holds only once the crossings of all
  // loops are sorted together.
  std::ranges::sort(params);
  const auto inModel = [&](double param) {
    const ZmGePoint2d at = chord.pointAt(param);
    return own.planeToWorld() * ZmGePoint3d(at.x, at.y, 0);
  };
  // Neighbouring stretches inside join into one cut.
  std::optional<double> open;
  double last = 0;
  for (std::size_t index = 1; index < params.size(); ++index) {
    const double lower = params[index - 1];
    const double upper = params[index];
    if (upper - lower <= kCoincidence) {
      continue;
    }
    if (IsInside(*regions, chord.pointAt((lower + upper) / 2))) {
      // With the parameters 0, 2, 5, 5, 9, 12 and material from 2 to 9, the stretch 2 to 5 opens a
      // cut, 5 to 5 is skipped without closing it, 5 to 9 lengthens it, and 9 to 12 lies outside
      // and writes out the one cut from 2 to 9.
      open = open.value_or(lower);
      last = upper;
    } else if (open) {
      cuts.push_back(std::make_unique<ZmGeLineSeg3d>(inModel(*open), inModel(last)));
      open.reset();
    }
  }
  // A cut that is still open when the stretches run out is written here, as no outside stretch
  // came to close it.
  if (open) {
    cuts.push_back(std::make_unique<ZmGeLineSeg3d>(inModel(*open), inModel(last)));
  }
  return S_OK;
}

// The stretch of an endless line, by its parameter, that lies within a work plane as it is
// drawn.
void ClipToDrawnExtent(const ZmGeLine3d& line, const RDxGeometry3& feature, const ZmGePlane& plane,
                       double& lower, double& upper) {
  // Narrows the range it is given and never widens it, so calls for two work planes can follow one
  // another on the same pair of limits. The extent is brought into the plane's coordinates, where
  // it is a box along x and y.
  const KxDrawnExtent extent = KxGetDrawnExtent(feature);
  const ZmGeMatrix3d toPlane = plane.worldToPlane();
  const ZmGePoint3d corners[] = {toPlane * extent[0], toPlane * extent[1]};
  const ZmGePoint3d root = toPlane * line.pointOnLine();
  const ZmGeVector3d direction = toPlane * line.direction();
  const double starts[] = {root.x, root.y};
  const double steps[] = {direction.x, direction.y};
  // The two corners may come in any order once they are in the plane's coordinates, so the smaller
  // and larger values are sorted out for each axis.
  const double minima[] = {std::min(corners[0].x, corners[1].x),
                           std::min(corners[0].y, corners[1].y)};
  const double maxima[] = {std::max(corners[0].x, corners[1].x),
                           std::max(corners[0].y, corners[1].y)};
  for (int axis = 0; axis < 2; ++axis) {
    // A line that runs along the other axis stays at one value on this one: it is within the band
    // for its whole length or nowhere. Nowhere is marked by an empty range, which the remaining
    // steps can only narrow further, and the division by nearly zero is avoided.
    if (std::abs(steps[axis]) < 1e-15) {
      if (starts[axis] < minima[axis] || starts[axis] > maxima[axis]) {
        upper = lower - 1;
      }
      continue;
    }
    // The parameters at which the line enters and leaves the band. For a band from 0 to 4, a start
    // of 1 and a step of -0.5 they come out as 2 and -6, and the swap puts them in order as -6 to
    // 2.
    double first = (minima[axis] - starts[axis]) / steps[axis];
    double second = (maxima[axis] - starts[axis]) / steps[axis];
    if (first > second) {
      std::swap(first, second);
    }
    lower = std::max(lower, first);
    upper = std::min(upper, second);
  }
}

// Where a plane cuts what an entity of an intersection stands for: the chords of a face, the
// outline of a body, or the line that a work plane shares with it, cut to the work plane as it is
// drawn, and to the other as it is drawn where that is a work plane too.
HRESULT CutByPlane(const RDxSketchSource& source, const ZmGePlane& plane,
                   const RDxGeometry3* otherFeature, const ZmGePlane* otherPlane, Shapes& cuts) {
  // The order of the cases matters: a face, a profile and a body are each cut by their material,
  // and only what is none of these is tried as a work plane at the end. Cuts are appended, so the
  // caller's list may already hold some.
  if (const MIxFACE face{source.GetEntity()}) {
    std::optional<Shapes> section = MIxSectionOfFace(face, plane);
    KX_REQUIRE(section, E_FAIL);
    for (std::unique_ptr<ZmGeCurve3d>& cut : *section) {
      cuts.push_back(std::move(cut));
    }
    return S_OK;
  }
  if (const RDxProfile* profile = ProfileOf(source)) {
    return CutProfile(*profile, plane, cuts);
  }
  if (const MIxBODY body{source.GetEntity()}) {
    const std::optional<MIxSection> section = MIxSectionOf(body, plane);
    KX_REQUIRE(section, E_FAIL);
    for (const MIxSectionCurve& cut : *section) {
      // The curves of a body's section are flat, in the coordinates of the cutting plane. They are
      // lifted into space and then placed by that plane, while the section of a face comes as
      // curves in space already.
      std::unique_ptr<ZmGeCurve3d> lifted = ZmGeLift(*cut.curve);
      KX_REQUIRE(lifted, E_FAIL);
      lifted->transformBy(plane.planeToWorld());
      cuts.push_back(std::move(lifted));
    }
    return S_OK;
  }
  const RDxGeometry3* feature = WorkFeatureOf(source);
  const std::optional<ZmGePlane> own = source.GetPlane();
  // A source that is none of the kinds above and no work plane either cannot be cut.
  KX_REQUIRE(feature && own, E_FAIL);
  const std::optional<ZmGeLine3d> line = own->intersection(plane);
  if (!line) {
    return S_OK;
  }
  // The limits start at the largest doubles and are drawn in by each extent.
  double lower = -std::numeric_limits<double>::max();
  double upper = std::numeric_limits<double>::max();
  ClipToDrawnExtent(*line, *feature, *own, lower, upper);
  if (otherFeature && otherPlane) {
    ClipToDrawnExtent(*line, *otherFeature, *otherPlane, lower, upper);
  }
  // A range that nothing has narrowed has an infinite width and would pass the first test, so the
  // second one looks for an upper limit that is still near the largest double. An empty range
  // fails the first.
  if (upper - lower > kCoincidence && upper < std::numeric_limits<double>::max() / 2) {
    cuts.push_back(std::make_unique<ZmGeLineSeg3d>(line->pointAt(lower), line->pointAt(upper)));
  }
  return S_OK;
}

// The plane of an entity of an intersection: a work plane, a planar face or the sketch of a
// profile.
std::optional<ZmGePlane> PlaneOf(const RDxSketchSource& source) {
  if (const RDxProfile* profile = ProfileOf(source)) {
    return profile->GetPlane();
  }
  return source.GetPlane();
}

// Keeps of straight cuts what lies within the cuts of the other entity along the same line.
void KeepWithin(Shapes& cuts, const Shapes& bounds) {
  Shapes kept;
  for (std::unique_ptr<ZmGeCurve3d>& cut : cuts) {
    // Only straight cuts can be compared along a line; curved ones are kept whole.
    if (!cut->isKindOf(ZmGeEntityKind::kLineSeg3d)) {
      kept.push_back(std::move(cut));
      continue;
    }
    const ZmGePoint3d start = cut->startPoint();
    const ZmGeVector3d along = cut->endPoint() - start;
    const double span = along.length();
    const ZmGeVector3d unit = along / span;
    for (const std::unique_ptr<ZmGeCurve3d>& bound : bounds) {
      if (!bound->isKindOf(ZmGeEntityKind::kLineSeg3d)) {
        continue;
      }
      const ZmGeLine3d line(start, unit);
      // Bounds on another line say nothing about this cut. A straight cut with no bound along its
      // own line is dropped altogether, as nothing is added to the kept ones for it.
      if (line.distanceTo(bound->startPoint()) > 1e-7 ||
          line.distanceTo(bound->endPoint()) > 1e-7) {
        continue;
      }
      double first = (bound->startPoint() - start).dot(unit);
      double second = (bound->endPoint() - start).dot(unit);
      if (first > second) {
        std::swap(first, second);
      }
      // Distances are measured from the start of the cut. A cut of length 10 with a bound from 4
      // to 12 keeps 4 to 10, and with bounds from 1 to 3 and from 5 to 7 it becomes two pieces.
      const double lower = std::max(0.0, first);
      const double upper = std::min(span, second);
      if (upper - lower > kCoincidence) {
        kept.push_back(std::make_unique<ZmGeLineSeg3d>(start + unit * lower, start + unit * upper));
      }
    }
  }
  cuts = std::move(kept);
}

// What bounds a flat face, or the material of a profile, within its plane: the curves around it
// in the plane's coordinates, and whether a point of the plane lies on it (none where that has
// no closed form here).
struct FlatBounds {
  ZmGePlane plane;
  // Shared, as the curves of a profile are held together with its loops, while those of a face are
  // made anew in BoundsOf.
  std::vector<std::shared_ptr<const ZmGeCurve2d>> edges;
  // KeepInside fails on none instead of taking the point for outside, since a piece would go
  // missing without notice.
  std::function<std::optional<bool>(const ZmGePoint3d&)> contains;
};

// None for what is no flat face or profile: a work plane cuts whole.
HRESULT BoundsOf(const RDxSketchSource& source, std::optional<FlatBounds>& bounds) {
  bounds.reset();
  if (const RDxProfile* profile = ProfileOf(source)) {
    std::optional<std::vector<MIxRegion>> regions = profile->GetRegions();
    KX_REQUIRE(regions, E_FAIL);
    FlatBounds made{profile->GetPlane(), {}, {}};
    for (const MIxRegion& region : *regions) {
      for (const MIxProfileLoop& loop : region) {
        made.edges.insert(made.edges.end(), loop.loop.curves().begin(), loop.loop.curves().end());
      }
    }
    // The regions move into the function, which has to outlive this call. The loop above needs
    // them first, so the move comes after it.
    made.contains = [regions = std::move(*regions), toSketch = made.plane.worldToPlane()](
                        const ZmGePoint3d& point) -> std::optional<bool> {
      return IsInside(regions, ZmGeFlatten(toSketch * point));
    };
    bounds = std::move(made);
    return S_OK;
  }
  const MIxFACE face{source.GetEntity()};
  const ZmGePlane* plane = face ? face.Plane() : nullptr;
  if (!plane) {
    return S_OK;
  }
  FlatBounds made{*plane, {}, {}};
  for (const MIxEDGE& edge : face.Related<MIxEDGE>()) {
    if (!edge.Curve()) {
      continue;
    }
    // The curve of the edge belongs to the model, so a copy is what gets moved into the plane's
    // coordinates and flattened.
    std::unique_ptr<ZmGeCurve3d> placed = edge.Curve()->clone();
    placed->transformBy(plane->worldToPlane());
    std::shared_ptr<const ZmGeCurve2d> flat = ZmGeFlatten(*placed);
    KX_REQUIRE(flat, E_FAIL);
    made.edges.push_back(std::move(flat));
  }
  // A point lies on the face where it lies on a chord of the face through it.
  made.contains = [face, along = plane->xAxis(),
                   normal = plane->normal()](const ZmGePoint3d& point) -> std::optional<bool> {
    // The cutting plane holds the normal of the face and its x axis, so it stands upright on the
    // face and its chords run through the height of the point. Gaps in the face, such as holes,
    // part the chords, and a point in a gap is then near none of them.
    const std::optional<Shapes> chords = MIxSectionOfFace(face, ZmGePlane(point, along, normal));
    if (!chords) {
      return std::nullopt;
    }
    return std::ranges::any_of(*chords, [&](const std::unique_ptr<ZmGeCurve3d>& chord) {
      return chord->distanceTo(point) <= 1e-7;
    });
  };
  bounds = std::move(made);
  return S_OK;
}

// Keeps of the cuts, which lie in the plane of the bounds, the stretches within them.
HRESULT KeepInside(const FlatBounds& bounds, Shapes& cuts) {
  const ZmGeMatrix3d toPlane = bounds.plane.worldToPlane();
  const ZmGeMatrix3d toWorld = bounds.plane.planeToWorld();
  Shapes kept;
  for (std::unique_ptr<ZmGeCurve3d>& cut : cuts) {
    // The crossings are sought on a flat copy, but the cut is split by its own parameters in
    // space. Each crossing is therefore lifted back and looked up on the cut with nearestParam.
    std::unique_ptr<ZmGeCurve3d> placed = cut->clone();
    placed->transformBy(toPlane);
    const std::unique_ptr<ZmGeCurve2d> flat = ZmGeFlatten(*placed);
    KX_REQUIRE(flat, E_FAIL);
    std::vector<double> params{cut->startParam(), cut->endParam()};
    for (const std::shared_ptr<const ZmGeCurve2d>& edge : bounds.edges) {
      for (const ZmGeCrossing& crossing : ZmGeFindCrossings(*flat, *edge)) {
        params.push_back(cut->nearestParam(toWorld * ZmGeLift(crossing.point)));
      }
    }
    // Crossings come edge by edge, so they are sorted before neighbours are paired.
    std::ranges::sort(params);
    // Neighbouring stretches within join into one piece; a cut wholly within stays as it is.
    std::vector<ZmGeInterval> pieces;
    for (std::size_t index = 1; index < params.size(); ++index) {
      const ZmGeInterval stretch{params[index - 1], params[index]};
      if (stretch.width() <= kCoincidence) {
        continue;
      }
      const std::optional<bool> within = bounds.contains(cut->pointAt(stretch.middle()));
      KX_REQUIRE(within, E_FAIL);
      if (!*within) {
        // An empty interval marks the gap. Without it the next stretch inside would be joined to
        // the piece before the gap: inside, outside, inside gives three entries, of which the
        // middle one is passed over below.
        pieces.push_back({});
      } else if (pieces.empty() || pieces.back().width() <= 0) {
        pieces.push_back(stretch);
      } else {
        pieces.back().upper = stretch.upper;
      }
    }
    for (const ZmGeInterval& piece : pieces) {
      if (piece.width() <= 0) {
        continue;
      }
      // The comparison can be exact because the ends were put into the list unchanged. The cut
      // itself is moved away here, so the loop has to end at once: a further turn would use an
      // empty pointer.
      if (piece.lower == cut->startParam() && piece.upper == cut->endParam()) {
        kept.push_back(std::move(cut));
        break;
      }
      std::unique_ptr<ZmGeCurve3d> part = cut->clone();
      part->trimTo(piece);
      kept.push_back(std::move(part));
    }
  }
  cuts = std::move(kept);
  return S_OK;
}

HRESULT IntersectPair(const RDxSketchSource& one, const RDxSketchSource& two, Shapes& shapes) {
  const std::optional<ZmGePlane> first = PlaneOf(one);
  const std::optional<ZmGePlane> second = PlaneOf(two);
  if (!first && !second) {
    // Two round faces: the curve along which cylinders meet has no closed form here.
    return E_FAIL;
  }
  // A work plane cuts what it meets: faces and bodies bound the cut, not its drawn extent.
  const bool twoCuts = second && WorkFeatureOf(two) && !WorkFeatureOf(one);
  const bool oneCuts = first && !twoCuts;
  const RDxSketchSource& cut = oneCuts ? two : one;
  const RDxSketchSource& cutter = oneCuts ? one : two;
  // Where one does not cut, second is set: either it was asked for above, or first is none and the
  // early return has ruled out that both are.
  const ZmGePlane& plane = oneCuts ? *first : *second;
  Shapes cuts;
  KX_TRY(CutByPlane(cut, plane, WorkFeatureOf(cutter), &plane, cuts));
  const std::optional<ZmGePlane> cutPlane = PlaneOf(cut);
  // Both are flat, so their cuts lie on the line the two planes share. The cutter is cut by the
  // plane of the other in turn, and what remains is the overlap. No feature is passed, as a face
  // is not bounded by a drawn extent.
  if (MIxFACE(cutter.GetEntity()) && cutPlane) {
    Shapes bounds;
    KX_TRY(CutByPlane(cutter, *cutPlane, nullptr, nullptr, bounds));
    KeepWithin(cuts, bounds);
  } else {
    // What a flat face or a profile cuts lies within it.
    std::optional<FlatBounds> bounds;
    KX_TRY(BoundsOf(cutter, bounds));
    if (bounds) {
      KX_TRY(KeepInside(*bounds, cuts));
    }
  }
  // The pieces reach the caller only when the whole pair has succeeded.
  for (std::unique_ptr<ZmGeCurve3d>& piece : cuts) {
    shapes.push_back(std::move(piece));
  }
  return S_OK;
}

// The image of a point on a plane, along a direction; none along a direction in the plane.
std::optional<ZmGePoint3d> AlongOnto(const ZmGePlane& plane, const ZmGeVector3d& direction,
                                     const ZmGePoint3d& point) {
  return plane.intersection(ZmGeLine3d(point, direction));
}

// The image of a point on a cylinder, along a direction: where the line through it first meets
// the cylinder, counted from the point, on either side.
std::optional<ZmGePoint3d> AlongOnto(const ZmGeCylinder& cylinder, const ZmGeVector3d& direction,
                                     const ZmGePoint3d& point) {
  // Taking the parts along the axis away leaves a circle and a line in the plane across it. The
  // parameter t solves |across + step * t| = radius, a quadratic equation.
  const ZmGeVector3d axis = cylinder.axisOfSymmetry().normalized();
  const ZmGeVector3d offset = point - cylinder.origin();
  const ZmGeVector3d across = offset - axis * offset.dot(axis);
  const ZmGeVector3d step = direction - axis * direction.dot(axis);
  const double a = step.dot(step);
  // A direction along the axis never comes nearer to the wall or further from it, so there is no
  // single place where it meets the cylinder.
  if (a < 1e-24) {
    return std::nullopt;
  }
  const double b = 2 * across.dot(step);
  const double c = across.dot(across) - cylinder.radius() * cylinder.radius();
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) {
    return std::nullopt;
  }
  const double root = std::sqrt(discriminant);
  const double nearer = (-b - root) / (2 * a);
  const double further = (-b + root) / (2 * a);
  // The names follow the order along the direction, not the distance, so the sizes are compared.
  // For a radius of 1, a point 3 out from the axis and a direction straight outwards, a = 1, b = 6
  // and c = 8 give -4 and -2; -2 is taken, which is the near wall at 1.
  const double t = std::abs(nearer) <= std::abs(further) ? nearer : further;
  return point + direction * t;
}

}  // namespace

std::vector<RDxGeometry3*> RDxCurveGenerator3::GetGeneratedGeometries() const {
  std::vector<RDxGeometry3*> geometries;
  for (RDxNode* node : *generated_) {
    // Deleted and released geometry is left out here but keeps its place in generated_, which
    // Compute needs to match shapes by index.
    if (node && !node->IsDeleted() && Dependents().Contains(node)) {
      geometries.push_back(static_cast<RDxGeometry3*>(node));
    }
  }
  return geometries;
}

// Has to be called once for each shape and in the order of the shapes, as the geometry is put at
// the end of the list and its place there says which shape it takes later.
void RDxCurveGenerator3::Drive(RDxGeometry3& geometry) {
  geometry.SetGeomFlag(RDxGeometry::kReferenceFlag, true);
  geometry.AddDependency(this);
  if (const auto* curve = KxMetaCast<RDxCurve3>(&geometry)) {
    DrivePoint(*this, curve->GetStartPoint());
    DrivePoint(*this, curve->GetEndPoint());
  }
  std::vector<RDxNode*> generated = *generated_;
  generated.push_back(&geometry);
  generated_.Set(std::move(generated));
}

// Undoes the flag and the ties that Drive set, on the curve and on its end points. The entry in
// generated_ stays: taking it out would shift the curves behind it to the wrong shapes.
void RDxCurveGenerator3::Release(RDxGeometry3& geometry) {
  geometry.SetGeomFlag(RDxGeometry::kReferenceFlag, false);
  geometry.RemoveDependency(this);
  if (const auto* curve = KxMetaCast<RDxCurve3>(&geometry)) {
    for (RDxPoint3* point : {curve->GetStartPoint(), curve->GetEndPoint()}) {
      if (point && Dependents().Contains(point)) {
        point->SetGeomFlag(RDxGeometry::kReferenceFlag, false);
        point->RemoveDependency(this);
      }
    }
  }
}

std::vector<RDxSketchSource*> RDxCurveGenerator3::SourcesOf(const std::vector<RDxNode*>& nodes) {
  std::vector<RDxSketchSource*> sources;
  for (RDxNode* node : nodes) {
    // The cast relies on the nodes being sources, as SetSources stores them.
    if (node && !node->IsDeleted()) {
      sources.push_back(static_cast<RDxSketchSource*>(node));
    }
  }
  return sources;
}

void RDxCurveGenerator3::SetSources(RSeField<std::vector<RDxNode*>>& field,
                                    const std::vector<RDxSketchSource*>& sources) {
  // The dependencies are exchanged for both lists at once, before the field takes the new one.
  const std::vector<RDxNode*> former = *field;
  std::vector<RDxNode*> nodes(sources.begin(), sources.end());
  ReplaceDependencies(former, nodes);
  field.Set(std::move(nodes));
}

// Each shape goes to the geometry made for it, while that is there and still tied.
HRESULT RDxCurveGenerator3::Compute() {
  // With nothing left to drive, the sources are not even read, so a generator whose curves are all
  // gone does not fail when its sources do.
  if (GetGeneratedGeometries().empty()) {
    return S_OK;
  }
  Shapes shapes;
  KX_TRY(MakeShapes(shapes));
  const std::vector<RDxNode*>& made = *generated_;
  // There has to be one shape for each place in the list, counting places whose geometry is gone.
  // An intersection that was one piece and now falls into two therefore fails here, before any
  // geometry has been changed.
  KX_REQUIRE(shapes.size() == made.size(), E_FAIL);
  for (std::size_t index = 0; index < made.size(); ++index) {
    RDxNode* node = made[index];
    if (node && !node->IsDeleted() && Dependents().Contains(node)) {
      // A failure here ends the loop with the geometry before this one already reshaped.
      KX_TRY(Reshape(*static_cast<RDxGeometry3*>(node), *shapes[index]));
    }
  }
  return S_OK;
}

// Empties just the list. Flags and dependencies of geometry made earlier are for Release to undo,
// which needs to be done while that geometry can still be found through the list.
void RDxCurveGenerator3::StartOver() {
  generated_.Set({});
}

RDxCurveOnSurface::RDxCurveOnSurface(RDxSketch3d* sketch,
                                     const std::vector<RDxSketchSource*>& faces,
                                     const std::vector<RDxPoint3*>& points)
    : RDxCurveGenerator3(sketch) {
  Assign(faces, points);
}

LONG RDxCurveOnSurface::GetTypeCode() const {
  return kOnFaceCurveObject;
}

// Points that are deleted drop out and the order of the others stays: of three points with the
// middle one gone, the curve runs from the first to the last. With fewer than two left, MakeShapes
// fails.
std::vector<RDxPoint3*> RDxCurveOnSurface::GetInputPoints() const {
  std::vector<RDxPoint3*> points;
  for (RDxNode* node : *points_) {
    if (node && !node->IsDeleted()) {
      points.push_back(static_cast<RDxPoint3*>(node));
    }
  }
  return points;
}

void RDxCurveOnSurface::Redefine(const std::vector<RDxSketchSource*>& faces,
                                 const std::vector<RDxPoint3*>& points) {
  Assign(faces, points);
  Touch();
}

void RDxCurveOnSurface::Assign(const std::vector<RDxSketchSource*>& faces,
                               const std::vector<RDxPoint3*>& points) {
  SetSources(faces_, faces);
  const std::vector<RDxNode*> former = *points_;
  std::vector<RDxNode*> nodes(points.begin(), points.end());
  ReplaceDependencies(former, nodes);
  points_.Set(std::move(nodes));
}

HRESULT RDxCurveOnSurface::MakeShapes(Shapes& shapes) const {
  const std::vector<RDxSketchSource*> faces = GetFaces();
  // The field can hold several faces, but a curve is made on exactly one.
  KX_REQUIRE(faces.size() == 1, E_FAIL);
  const MIxFACE face{faces.front()->GetEntity()};
  KX_REQUIRE(face, E_FAIL);
  std::vector<ZmGePoint3d> positions;
  for (const RDxPoint3* point : GetInputPoints()) {
    positions.push_back(point->GetPoint());
  }
  KX_REQUIRE(positions.size() >= 2, E_FAIL);
  const bool closed = IsPeriodic();
  if (const ZmGePlane* plane = face.Plane()) {
    // Points in the plane lead a spline that stays in it.
    for (ZmGePoint3d& position : positions) {
      // A point may be off the plane by 1e-6. It is then dropped onto the plane, so that such a
      // small offset does not lead the spline out of it.
      KX_REQUIRE(plane->contains(position, ZmGeTol(1e-6)), E_FAIL);
      position = plane->nearestPoint(position);
    }
    if (closed) {
      // FitThrough expects a closed list to end where it begins and takes that repeated point off
      // again.
      positions.push_back(positions.front());
    }
    std::optional<ZmGeNurbCurve3d> spline = FitThrough(positions, closed);
    KX_REQUIRE(spline, E_FAIL);
    shapes.push_back(std::make_unique<ZmGeNurbCurve3d>(std::move(*spline)));
    return S_OK;
  }
  // On a cylinder the curve is a spline in angle and height, unrolled, and sampled back.
  const ZmGeCylinder* cylinder = CylinderOf(face);
  KX_REQUIRE(cylinder && !closed, E_FAIL);
  const ZmGeVector3d axis = cylinder->axisOfSymmetry().normalized();
  const ZmGePoint3d origin = cylinder->origin();
  // The first point sets the zero of the angle, so the seam of the unrolled cylinder is measured
  // from where the curve begins.
  const ZmGeVector3d first = positions.front() - origin;
  const ZmGeVector3d xAxis = (first - axis * first.dot(axis)).normalized();
  const ZmGeVector3d yAxis = axis.cross(xAxis);
  const double radius = cylinder->radius();
  // Fails for a first point on the axis, which has no direction away from it.
  KX_REQUIRE(xAxis.isDirection(), E_FAIL);
  std::vector<ZmGeFitPoint<2>> unrolled;
  double last = 0;
  for (const ZmGePoint3d& position : positions) {
    const ZmGeVector3d offset = position - origin;
    const double height = offset.dot(axis);
    const double across = std::hypot(offset.dot(xAxis), offset.dot(yAxis));
    KX_REQUIRE(std::abs(across - radius) <= 1e-6, E_FAIL);
    double angle = std::atan2(offset.dot(yAxis), offset.dot(xAxis));
    // The arc tangent jumps by a full turn at the back of the cylinder. Each angle is brought to
    // within half a turn of the one before: after 170 degrees, -170 becomes 190, so the curve goes
    // on by 20 degrees and not back by 340. Points more than half a turn apart are thus joined the
    // shorter way round.
    while (angle - last > kPi) {
      angle -= kTwoPi;
    }
    while (last - angle > kPi) {
      angle += kTwoPi;
    }
    last = angle;
    // Radius times angle is the length along the wall, so distances in the flat picture are those
    // on the cylinder. A radius of 2 and a quarter turn give 3.14.
    unrolled.push_back({ZmGePoint2d(radius * angle, height)});
  }
  const std::optional<ZmGeNurbCurve2d> flat = ZmGeInterpolate<2>(unrolled);
  KX_REQUIRE(flat, E_FAIL);
  std::vector<ZmGePoint3d> samples;
  // The steps grow with the number of stretches between points: four points give 3 * 48 = 144.
  const int steps = kSampleSteps * static_cast<int>(positions.size() - 1);
  for (const ZmGePoint2d& point : flat->samplePoints(steps)) {
    const double angle = point.x / radius;
    // The flat point is rolled up again: its x over the radius is the angle, its y the height. The
    // samples lie on the cylinder, while the spline fitted through them follows it closely between
    // them.
    samples.push_back(origin + axis * point.y + xAxis * (radius * std::cos(angle)) +
                      yAxis * (radius * std::sin(angle)));
  }
  std::optional<ZmGeNurbCurve3d> spline = FitThrough(samples, false);
  KX_REQUIRE(spline, E_FAIL);
  shapes.push_back(std::make_unique<ZmGeNurbCurve3d>(std::move(*spline)));
  return S_OK;
}

RDxIntersectionCurve::RDxIntersectionCurve(RDxSketch3d* sketch,
                                           const std::vector<RDxSketchSource*>& one,
                                           const std::vector<RDxSketchSource*>& two)
    : RDxCurveGenerator3(sketch) {
  SetSources(one_, one);
  SetSources(two_, two);
}

LONG RDxIntersectionCurve::GetTypeCode() const {
  return kIntersectionCurveObject;
}

void RDxIntersectionCurve::Redefine(const std::vector<RDxSketchSource*>& one,
                                    const std::vector<RDxSketchSource*>& two) {
  SetSources(one_, one);
  SetSources(two_, two);
  Touch();
}

HRESULT RDxIntersectionCurve::MakeShapes(Shapes& shapes) const {
  // The pairs run through the second set for each entity of the first, and that order is what ties
  // pieces to geometry on a later Compute. A pair that does not meet adds nothing, and only no
  // piece from any pair is a failure.
  for (const RDxSketchSource* one : GetEntity1()) {
    for (const RDxSketchSource* two : GetEntity2()) {
      KX_TRY(IntersectPair(*one, *two, shapes));
    }
  }
  KX_REQUIRE(!shapes.empty(), KxFailBecause(E_FAIL, L"entityOne and entityTwo do not meet"));
  return S_OK;
}

RDxCurveToSurfaceProjection::RDxCurveToSurfaceProjection(RDxSketch3d* sketch,
                                                         const Definition& definition)
    : RDxCurveGenerator3(sketch) {
  Assign(definition);
}

LONG RDxCurveToSurfaceProjection::GetTypeCode() const {
  return kProjectToSurfaceCurveObject;
}

void RDxCurveToSurfaceProjection::Redefine(const Definition& definition) {
  Assign(definition);
  Touch();
}

void RDxCurveToSurfaceProjection::Assign(const Definition& definition) {
  SetSources(surfaces_, definition.surfaces);
  SetSources(curves_, definition.curves);
  type_.Set(definition.type);
  // A direction given with another type is not kept, so the curve does not hang on a node it makes
  // no use of.
  direction_.Set(definition.type == RDxProjectionType::kAlongDirection ? definition.direction
                                                                       : nullptr);
}

HRESULT RDxCurveToSurfaceProjection::MakeShapes(Shapes& shapes) const {
  const RDxProjectionType type = GetProjectionType();
  KX_REQUIRE(
      type == RDxProjectionType::kAlongDirection || type == RDxProjectionType::kToNearestPoint,
      E_FAIL);
  std::optional<ZmGeVector3d> direction;
  if (type == RDxProjectionType::kAlongDirection) {
    // Without a direction of its own, each curve goes along the normal of a plane.
    if (const RDxSketchSource* given = GetDirection()) {
      // A source that has a line gives the direction of that line; only without one is the normal
      // of its plane taken.
      if (const std::optional<ZmGeLine3d> line = given->GetLine()) {
        direction = line->direction();
      } else if (const std::optional<ZmGePlane> plane = given->GetPlane()) {
        direction = plane->normal();
      }
      KX_REQUIRE(direction && direction->isDirection(), E_FAIL);
    }
  }
  // The shapes come surface by surface: with two surfaces and three curves, the second curve on
  // the second surface is at index 1 * 3 + 1 = 4.
  for (const RDxSketchSource* surface : GetSurfaces()) {
    const std::optional<ZmGePlane> plane = surface->GetPlane();
    const ZmGeCylinder* cylinder = plane ? nullptr : CylinderOf(MIxFACE(surface->GetEntity()));
    KX_REQUIRE(plane || cylinder, E_FAIL);
    // On a plane, going along the normal is the same as going to the nearest point, so a missing
    // direction covers both types there. On a cylinder a missing direction means the nearest point
    // of the wall.
    const auto image = [&](const ZmGePoint3d& point) -> std::optional<ZmGePoint3d> {
      if (plane) {
        return AlongOnto(*plane, direction.value_or(plane->normal()), point);
      }
      return direction ? AlongOnto(*cylinder, *direction, point)
                       : std::optional(cylinder->nearestPoint(point));
    };
    for (const RDxSketchSource* given : GetCurves()) {
      const std::unique_ptr<ZmGeCurve3d> curve = CurveOf(*given);
      KX_REQUIRE(curve && curve->isValid(), E_FAIL);
      // Onto a plane the map is affine: it takes lines to lines and splines to splines.
      if (plane && curve->isKindOf(ZmGeEntityKind::kLineSeg3d)) {
        const std::optional<ZmGePoint3d> start = image(curve->startPoint());
        const std::optional<ZmGePoint3d> end = image(curve->endPoint());
        // A line that runs along the direction shrinks to a point on the plane, and one whose ends
        // have no image cannot be placed.
        KX_REQUIRE(start && end && !start->isEqualTo(*end), E_FAIL);
        shapes.push_back(std::make_unique<ZmGeLineSeg3d>(*start, *end));
        continue;
      }
      const auto* conic = dynamic_cast<const ZmGeConicArc<3>*>(curve.get());
      const std::optional<ZmGeNurbCurve3d> exact =
          conic ? std::optional(ExactSpline(*conic)) : std::nullopt;
      // A conic is used through its exact spline, another curve only if it is a spline itself, and
      // null sends the rest to sampling. The pointer looks into `exact` or `curve`, so both have
      // to live as long as it is used.
      const auto* spline = exact ? &*exact : dynamic_cast<const ZmGeNurbCurve3d*>(curve.get());
      if (plane && spline) {
        ZmGeNurbDefinition<3> definition = spline->getDefinitionData();
        // Moving just the poles gives the exact image, since an affine map commutes with the
        // weighted means a rational spline is made of. Knots and weights stay as they are.
        for (ZmGePoint3d& pole : definition.poles) {
          const std::optional<ZmGePoint3d> placed = image(pole);
          KX_REQUIRE(placed, E_FAIL);
          pole = *placed;
        }
        shapes.push_back(std::make_unique<ZmGeNurbCurve3d>(std::move(definition)));
        continue;
      }
      std::vector<ZmGePoint3d> samples;
      for (const ZmGePoint3d& point : curve->samplePoints(kSampleSteps)) {
        // A single sample without an image, as where the line through it passes beside the
        // cylinder, fails the whole projection; a curve is not cut off at the edge of what can be
        // reached.
        const std::optional<ZmGePoint3d> placed = image(point);
        KX_REQUIRE(placed, E_FAIL);
        samples.push_back(*placed);
      }
      std::optional<ZmGeNurbCurve3d> fitted = FitThrough(samples, curve->isClosed());
      KX_REQUIRE(fitted, E_FAIL);
      shapes.push_back(std::make_unique<ZmGeNurbCurve3d>(std::move(*fitted)));
    }
  }
  KX_REQUIRE(!shapes.empty(), E_FAIL);
  return S_OK;
}

RDxFacePlane3* RDxFacePlane3::Create(RDxFragment& fragment, const FBxPathedObject& face) {
  RDxSketchSource* source = RDxSketchSource::Create(fragment, face);
  // A face that is not flat has no plane, and the answer is null.
  const ZmGePlane* plane = MIxFACE(source->GetEntity()).Plane();
  return plane ? fragment.CreateHelper<RDxFacePlane3>(source, *plane) : nullptr;
}

std::unique_ptr<ZmGeCurve3d> RDxEdgeCurve3::AllocZmGeCurve3d() const {
  // No shape is held here: each call asks the source for the curve anew.
  const RDxSketchSource* edge = edge_;
  return edge ? edge->AllocCurve() : nullptr;
}

RDxEdgeCurve3* RDxEdgeCurve3::Create(RDxFragment& fragment, const FBxPathedObject& edge) {
  RDxSketchSource* source = RDxSketchSource::Create(fragment, edge);
  // The curve is made here only to see that there is one, and is thrown away at once. This way an
  // edge without a curve is turned down when the node would be made.
  if (!MIxEDGE(source->GetEntity()) || !source->AllocCurve()) {
    return nullptr;
  }
  return fragment.CreateHelper<RDxEdgeCurve3>(source);
}

RDxVertexPoint3* RDxVertexPoint3::Create(RDxFragment& fragment, const FBxPathedObject& vertex) {
  RDxSketchSource* source = RDxSketchSource::Create(fragment, vertex);
  const ZmGePoint3d* point = MIxVERTEX(source->GetEntity()).Point();
  return point ? fragment.CreateHelper<RDxVertexPoint3>(source, *point) : nullptr;
}

namespace RDxSketchUtil3d {

RDxCurveGenerator3* GetGenerator(const RDxGeometry3& geometry) {
  // Drive sets both the flag and the dependency, and Release takes both away, so geometry that has
  // been released is answered with null. The flag alone is not enough, as the loop still has to
  // find a generator among the inputs.
  if (!geometry.IsGeomFlagOn(RDxGeometry::kReferenceFlag)) {
    return nullptr;
  }
  for (RDxNode* input : geometry.Dependencies()) {
    if (auto* generator = KxMetaCast<RDxCurveGenerator3>(input)) {
      return generator;
    }
  }
  return nullptr;
}

}  // namespace RDxSketchUtil3d

HRESULT KxMakeGeneratedGeometry(RDxCurveGenerator3& generator) {
  RDxSketch3d* sketch = generator.GetSketch3d();
  KX_REQUIRE(sketch, E_FAIL);
  Shapes shapes;
  // The shapes are made before StartOver, so sources that give no shape leave the former list as
  // it is.
  const HRESULT shaped = generator.MakeShapes(shapes);
  if (FAILED(shaped)) {
    // A failure that carries its own reason is passed on unchanged, as is a lack of memory. Only a
    // bare code gets the general wording.
    const bool explained = shaped == E_OUTOFMEMORY || !KxFailureReason(shaped).empty();
    return explained ? shaped
                     : KxFailBecause(shaped, L"the curve cannot be made from what it is given");
  }
  generator.StartOver();
  // One list serves all the shapes, so that curves from different pairs or surfaces can chain as
  // well.
  std::vector<RDxPoint3*> points;
  for (const std::unique_ptr<ZmGeCurve3d>& shape : shapes) {
    RDxCurve3* curve = nullptr;
    KX_TRY(MakeGeometry(*sketch, *shape, points, curve));
    generator.Drive(*curve);
  }
  return S_OK;
}

namespace {

// The least cosine between normal and view that counts as turned. It has this meaning only while
// the view is a unit vector, which MakeShapes of the silhouette sees to.
constexpr double kFacing = 1e-9;

// How a face stands to the view along all its edges: 1 turned towards it, -1 away, 0 edge on;
// none where that changes along an edge, as on a cylinder seen across its axis, or for a face of
// another kind.
std::optional<int> FacingOf(const MIxFACE& face, const ZmGeVector3d& view) {
  if (const ZmGeCylinder* cylinder = CylinderOf(face)) {
    // Seen along its axis, the wall of a cylinder is edge on everywhere.
    return view.isParallelTo(cylinder->axis().direction()) ? std::optional(0) : std::nullopt;
  }
  const ZmGePlane* plane = face.Plane();
  if (!plane) {
    return std::nullopt;
  }
  const double facing = plane->normal().normalized().dot(view);
  return facing > kFacing ? 1 : facing < -kFacing ? -1 : 0;
}

// The straight line of a cylinder between its two rims, on the side that `side` points to.
std::unique_ptr<ZmGeCurve3d> RulingOf(const MIxFACE& face, const ZmGeVector3d& side) {
  std::vector<ZmGePoint3d> ends;
  for (const MIxEDGE& edge : face.Related<MIxEDGE>()) {
    if (const auto* rim = dynamic_cast<const ZmGeCircArc3d*>(edge.Curve())) {
      // With `side` a unit vector across the axis, this point is on the full circle of the rim.
      // The distance test then tells whether the rim itself reaches it, as a rim that is only an
      // arc may not.
      const ZmGePoint3d end = rim->center() + side * rim->radius();
      if (rim->distanceTo(end) <= 1e-8) {
        ends.push_back(end);
      }
    }
  }
  // Exactly two ends make a line. A wall that reaches this side with one rim or with more than two
  // gives null, which OutlineOf turns into a failure.
  return ends.size() == 2 ? std::make_unique<ZmGeLineSeg3d>(ends.front(), ends.back()) : nullptr;
}

// Appends the outline of the faces, all of one body, in the body's own space: each edge between
// a face turned towards the view and one that is not, and the lines along which a cylinder seen
// across turns away. The eye looks against `view`: a face whose outward normal runs along it is
// turned towards the eye.
HRESULT OutlineOf(const std::vector<MIxFACE>& faces, const ZmGeVector3d& view, Shapes& shapes) {
  std::vector<MIxEDGE> seen;
  for (const MIxFACE& face : faces) {
    const ZmGeCylinder* cylinder = CylinderOf(face);
    if (cylinder && !view.isParallelTo(cylinder->axis().direction())) {
      // Across both the axis and the view the normal of the wall is at right angles to the view,
      // which is where the wall turns away. The test above keeps the cross product from being
      // zero.
      const ZmGeVector3d side = cylinder->axis().direction().cross(view).normalized();
      for (const ZmGeVector3d& towards : {side, -side}) {
        std::unique_ptr<ZmGeCurve3d> line = RulingOf(face, towards);
        KX_REQUIRE(line, E_FAIL);
        shapes.push_back(std::move(line));
      }
      continue;
    }
    const std::optional<int> facing = FacingOf(face, view);
    KX_REQUIRE(facing, E_FAIL);
    for (const MIxEDGE& edge : face.Related<MIxEDGE>()) {
      // An edge between two of the given faces is met from both of them, and the list keeps it
      // from being added twice.
      if (std::ranges::count(seen, edge) > 0 || !edge.Curve()) {
        continue;
      }
      for (const MIxFACE& other : edge.Related<MIxFACE>()) {
        const std::optional<int> across = other == face ? std::nullopt : FacingOf(other, view);
        // Edge on counts with turned away. For a box seen straight from above, the top is 1 and
        // the sides are 0, so the four edges of the top are taken; the bottom at -1 and the sides
        // differ too, but neither is turned towards the view, so its edges are not. The neighbour
        // need not be one of the given faces.
        if (across && (*facing == 1) != (*across == 1)) {
          seen.push_back(edge);
          shapes.push_back(edge.Curve()->clone());
          break;
        }
      }
    }
  }
  return S_OK;
}

}  // namespace

RSE_DEFINE_OBJECT(RDxSilhouette3DCurves);

RDxSilhouette3DCurves::RDxSilhouette3DCurves(RDxSketch3d* sketch, const Definition& definition)
    : RDxCurveGenerator3(sketch) {
  Assign(definition);
}

LONG RDxSilhouette3DCurves::GetTypeCode() const {
  return kSilhouetteCurveObject;
}

void RDxSilhouette3DCurves::Redefine(const Definition& definition) {
  Assign(definition);
  Touch();
}

void RDxSilhouette3DCurves::Assign(const Definition& definition) {
  algorithm_.Set(definition.algorithm);
  body_.Set(definition.body);
  SetSources(faces_, definition.faces);
  direction_.Set(definition.direction);
  keepCoincident_.Set(definition.keepCoincident);
  excludeStraightFaces_.Set(definition.excludeStraightFaces);
  excludeInternalFaces_.Set(definition.excludeInternalFaces);
}

// Each face set or body is outlined in its own space and placed in the sketch's.
HRESULT RDxSilhouette3DCurves::MakeShapes(Shapes& shapes) const {
  const RDxSketchSource* given = GetSilhouetteDirection();
  KX_REQUIRE(given, E_FAIL);
  std::optional<ZmGeVector3d> view;
  if (const std::optional<ZmGeLine3d> line = given->GetLine()) {
    view = line->direction();
  } else if (const std::optional<ZmGePlane> plane = given->GetPlane()) {
    view = plane->normal();
  }
  KX_REQUIRE(view && view->isDirection(), E_FAIL);
  const auto outline = [&](const RDxSketchSource& source, const std::vector<MIxFACE>& faces) {
    // The placement leads from the body's space to the sketch's, so the view goes through its
    // inverse first and the finished curves through the placement itself.
    const std::optional<ZmGeMatrix3d> placement = source.GetTransform();
    KX_REQUIRE(placement, E_FAIL);
    Shapes own;
    // Made a unit vector again after the change of space, since FacingOf compares its product with
    // the normal as a cosine.
    KX_TRY(OutlineOf(faces, (placement->inverse() * *view).normalized(), own));
    for (std::unique_ptr<ZmGeCurve3d>& shape : own) {
      shape->transformBy(*placement);
      shapes.push_back(std::move(shape));
    }
    return S_OK;
  };
  const std::vector<RDxSketchSource*> faces = GetSilhouetteInputFaces();
  // Faces take precedence: the body is read only when none are given, and then with all its faces.
  // A missing body leads to an empty entity, which the check refuses before `body` is
  // dereferenced.
  if (faces.empty()) {
    const RDxSketchSource* body = GetSilhouetteInputBody();
    const MIxBODY solid{body ? body->GetEntity() : MIxENTITY()};
    KX_REQUIRE(solid, E_FAIL);
    KX_TRY(outline(*body, solid.Related<MIxFACE>()));
  }
  // Faces of one body are outlined together, so that an edge between two of them counts once.
  std::vector<const RDxSketchSource*> firsts;
  // Runs side by side with `firsts`: the group at an index belongs to the source at the same
  // index, whose placement serves for the whole group. Groups keep the order in which their bodies
  // first appear, and so do the shapes.
  std::vector<std::vector<MIxFACE>> groups;
  for (const RDxSketchSource* source : faces) {
    const MIxFACE face{source->GetEntity()};
    KX_REQUIRE(face, E_FAIL);
    const auto same = std::ranges::find_if(firsts, [&](const RDxSketchSource* first) {
      return MIxFACE(first->GetEntity()).Body() == face.Body();
    });
    if (same == firsts.end()) {
      firsts.push_back(source);
      groups.push_back({face});
    } else {
      groups[same - firsts.begin()].push_back(face);
    }
  }
  for (std::size_t index = 0; index < firsts.size(); ++index) {
    KX_TRY(outline(*firsts[index], groups[index]));
  }
  KX_REQUIRE(!shapes.empty(), E_FAIL);
  return S_OK;
}

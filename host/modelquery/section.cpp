/*
 * Cuts a body or a single face with a plane. A body gives flat curves in the plane's own space,
 * paired with the faces they come from; a face gives curves in model space. The Slicer sorts edge
 * ends into beyond the plane or not and builds curves where a face has both, while planes along or
 * aslant a cylinder's axis are solved by formula. Throughout, nullopt means that the cut cannot be
 * given, and an empty result that the plane misses.
 */
#include "modelquery/section.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "geomlib/ellip_arc.h"
#include "geomlib/line_seg.h"
#include "geomlib/projection.h"
#include "geomlibx/surfaces.h"

namespace {

// What is this close to the plane lies in it.
constexpr double kSectionThickness = 1e-9;

// Cuts faces just beside a plane, so that what lies in the plane needs no case of its own.
class Slicer {
 public:
  // The values are signs that a height is multiplied by, so one comparison serves both sides.
  enum class Side { kAbove = 1, kBelow = -1 };

  Slicer(const ZmGePlane& plane, Side side) : plane_(plane), side_(side) {}

  std::optional<MIxSection> Slice(const MIxBODY& body) && {
    for (const MIxFACE& face : body.Related<MIxFACE>()) {
      // What stands for a shape beyond this modeler cannot be cut.
      if (face.IsPlaceholder()) {
        // One face that cannot be cut refuses the whole body, and the curves gathered so far are
        // dropped.
        return std::nullopt;
      }
      if (!(face.Plane() ? SliceFlatFace(face) : SliceSweptFace(face))) {
        return std::nullopt;
      }
    }
    return std::move(section_);
  }

  // The face's own curves, back in model space.
  std::optional<std::vector<std::unique_ptr<ZmGeCurve3d>>> SliceFace(const MIxFACE& face) && {
    if (!(face.Plane() ? SliceFlatFace(face) : SliceSweptFace(face))) {
      return std::nullopt;
    }
    // A member is not moved out by a plain return, and a vector of unique_ptr cannot be copied.
    // The slicer is spent afterwards, hence the && on the method.
    return std::move(inModel_);
  }

 private:
  // A point within the thickness of the plane is beyond it for neither side. With kAbove, a box
  // standing on the plane has its bottom not beyond and its top beyond, so it is cut at its
  // bottom.
  bool IsBeyond(const ZmGePoint3d& point) const {
    return plane_.heightOf(point) * static_cast<int>(side_) > kSectionThickness;
  }

  // Works on a clone, as the transform would otherwise move the edge's own curve.
  std::unique_ptr<ZmGeCurve3d> InPlaneSpace(const MIxEDGE& edge) const {
    std::unique_ptr<ZmGeCurve3d> curve = edge.Curve()->clone();
    curve->transformBy(plane_.worldToPlane());
    return curve;
  }

  // Level means parallel to the plane at any height, not lying in it: in plane space the curve's
  // box has next to no extent in z.
  bool IsLevel(const MIxEDGE& edge) const {
    const ZmGeBoundBlock3d box = InPlaneSpace(edge)->orthoBoundBlock();
    return box.maxPoint.z - box.minPoint.z <= kSectionThickness;
  }

  void AppendPiercing(const ZmGeCurve3d& line, std::vector<ZmGePoint3d>& points) const {
    const ZmGePoint3d start = line.startPoint();
    const ZmGePoint3d end = line.endPoint();
    // The two ends differ in side, so their heights differ and the division below is never by
    // zero. Heights of 3 and -1 give 3 / (3 + 1) = 0.75 of the way from start to end.
    if (IsBeyond(start) != IsBeyond(end)) {
      const double height = plane_.heightOf(start);
      points.push_back(start.towards(end, height / (height - plane_.heightOf(end))));
    }
  }

  // Along the line that the two planes share, the edges lead into and out of the face by turns.
  bool SliceFlatFace(const MIxFACE& face) {
    std::vector<ZmGePoint3d> points;
    for (const MIxEDGE& edge : face.Related<MIxEDGE>()) {
      if (edge.IsLinear()) {
        AppendPiercing(*edge.Curve(), points);
      } else if (!IsLevel(edge)) {
        // A curved edge that changes height would need a true intersection, so the face is
        // refused. A level one is passed over, as it does not cross the plane.
        return false;
      }
    }
    // Its length does not matter, since it serves only to order the points. Four points at 0, 2, 5
    // and 7 along it give the chords 0 to 2 and 5 to 7, with the gap between them outside the
    // face.
    const ZmGeVector3d along = plane_.normal().cross(face.Plane()->normal());
    std::ranges::sort(points, {},
                      [&](const ZmGePoint3d& point) { return point.fromOrigin().dot(along); });
    for (std::size_t exit = 1; exit < points.size(); exit += 2) {
      ZmGeLineSeg3d chord(points[exit - 1], points[exit]);
      chord.transformBy(plane_.worldToPlane());
      Append(chord, face);
    }
    return true;
  }

  // Anywhere between its two rims, the side of a prism looks like them.
  bool SliceSweptFace(const MIxFACE& face) {
    const ZmGeRoundSurface* round = face.RoundSurface();
    std::vector<MIxEDGE> rims = face.Related<MIxEDGE>();
    std::erase_if(rims, [](const MIxEDGE& edge) { return edge.IsLinear(); });
    // Without a round surface the face is taken as swept along its straight edges. Other round
    // surfaces than a cylinder change their outline between the rims and are refused.
    if ((round && !round->isKindOf(ZmGeEntityKind::kCylinder)) || rims.size() != 2 ||
        !IsLevel(rims.front())) {
      return false;
    }
    // The start point stands for its whole rim. Rims on the same side add no curve, yet the face
    // counts as cut.
    if (IsBeyond(rims.front().Curve()->startPoint()) !=
        IsBeyond(rims.back().Curve()->startPoint())) {
      Append(*InPlaneSpace(rims.front()), face);
    }
    return true;
  }

  void Append(const ZmGeCurve3d& curve, const MIxFACE& face) {
    // A curve that is invalid or cannot be flattened is left out of both lists, which keeps them
    // in step.
    if (std::unique_ptr<ZmGeCurve2d> flat = curve.isValid() ? ZmGeFlatten(curve) : nullptr) {
      section_.push_back({std::move(flat), face});
      // A rim lies level beside the plane; its image lies in it.
      std::unique_ptr<ZmGeCurve3d> lifted = curve.clone();
      // The right-hand factor applies first: a rim at height 4 is lowered by 4 to z = 0 and then
      // taken back to the model.
      lifted->transformBy(plane_.planeToWorld() *
                          ZmGeMatrix3d::translation(ZmGeVector3d(0, 0, -curve.startPoint().z)));
      inModel_.push_back(std::move(lifted));
    }
  }

  const ZmGePlane plane_;
  const Side side_;
  MIxSection section_;
  std::vector<std::unique_ptr<ZmGeCurve3d>> inModel_;
};

// A plane along the axis of a cylinder meets it in straight lines from rim to rim, where the
// face reaches them.
std::optional<std::vector<std::unique_ptr<ZmGeCurve3d>>> SliceAlongAxis(const MIxFACE& face,
                                                                        const ZmGePlane& plane) {
  const auto* cylinder = static_cast<const ZmGeCylinder*>(face.RoundSurface());
  std::vector<MIxEDGE> rims = face.Related<MIxEDGE>();
  std::erase_if(rims, [](const MIxEDGE& edge) { return edge.IsLinear(); });
  if (rims.size() != 2) {
    return std::nullopt;
  }
  const ZmGeLine3d& axis = cylinder->axis();
  // The axis runs parallel to the plane, so any point on it gives the same distance.
  const double distance = plane.heightOf(axis.pointOnLine());
  const double radius = cylinder->radius();
  std::vector<std::unique_ptr<ZmGeCurve3d>> lines;
  if (std::abs(distance) > radius) {
    return lines;
  }
  const ZmGePoint3d foot = axis.pointOnLine() - plane.normal() * distance;
  const ZmGeVector3d across = plane.normal().cross(axis.direction()).normalized();
  // Half the width of the cut across the cylinder: radius 5 at distance 3 gives 4. At distance 5
  // it is 0 and both sides fall together.
  const double half = std::sqrt(std::max(0.0, radius * radius - distance * distance));
  const ZmGeCurve3d& first = *rims.front().Curve();
  const ZmGeCurve3d& second = *rims.back().Curve();
  // Signed, as the second rim may lie against the axis direction. The product drops any difference
  // in where the rims start around the cylinder.
  const double length = (second.startPoint() - first.startPoint()).dot(axis.direction());
  for (const double side : {-1.0, 1.0}) {
    const ZmGePoint3d start = foot + across * (side * half) +
                              axis.direction() * (first.startPoint() - foot).dot(axis.direction());
    const ZmGePoint3d end = start + axis.direction() * length;
    // Ends that miss a rim belong to a part of the cylinder that the face does not cover. The last
    // condition keeps a touching plane from giving the same line twice.
    if (first.distanceTo(start) > 1e-7 || second.distanceTo(end) > 1e-7 ||
        (side > 0 && half <= 1e-12)) {
      continue;
    }
    lines.push_back(std::make_unique<ZmGeLineSeg3d>(start, end));
  }
  return lines;
}

}  // namespace

// The side below is tried only when the one above gives an empty section, as for a box whose top
// lies in the plane. A refusal is returned without a second try.
std::optional<MIxSection> MIxSectionOf(const MIxBODY& body, const ZmGePlane& plane) {
  std::optional<MIxSection> section = Slicer(plane, Slicer::Side::kAbove).Slice(body);
  return section && section->empty() ? Slicer(plane, Slicer::Side::kBelow).Slice(body) : section;
}

// A plane aslant a cylinder meets it in an ellipse, here only where all of it lies between the
// rims of a whole round side.
std::optional<std::vector<std::unique_ptr<ZmGeCurve3d>>> SliceAslant(const MIxFACE& face,
                                                                     const ZmGePlane& plane) {
  const auto* cylinder = static_cast<const ZmGeCylinder*>(face.RoundSurface());
  std::vector<MIxEDGE> rims = face.Related<MIxEDGE>();
  std::erase_if(rims, [](const MIxEDGE& edge) { return edge.IsLinear(); });
  // Both rims must be full circles, or part of the ellipse could fall outside the face.
  if (rims.size() != 2 || !rims.front().IsCircular() || !rims.back().IsCircular() ||
      !rims.front().Curve()->isClosed() || !rims.back().Curve()->isClosed()) {
    return std::nullopt;
  }
  const ZmGeVector3d axis = cylinder->axisOfSymmetry().normalized();
  const std::optional<ZmGePoint3d> center = plane.intersection(cylinder->axis());
  if (!center) {
    return std::nullopt;
  }
  // Not zero here, because the caller sends planes along the axis elsewhere. Radius 3 and cosine
  // 0.6 give a major radius of 5, which reaches 5 * 0.8 = 4 along the axis to either side of the
  // center.
  const double cosine = std::abs(plane.normal().dot(axis));
  const double radius = cylinder->radius();
  const ZmGeVector3d minor = axis.cross(plane.normal()).normalized();
  const ZmGeVector3d major = plane.normal().cross(minor).normalized();
  const double majorRadius = radius / cosine;
  const double reach = std::abs(major.dot(axis)) * majorRadius;
  const double middle = (*center - cylinder->origin()).dot(axis);
  const double first = (rims.front().Curve()->startPoint() - cylinder->origin()).dot(axis);
  const double second = (rims.back().Curve()->startPoint() - cylinder->origin()).dot(axis);
  std::vector<std::unique_ptr<ZmGeCurve3d>> curves;
  // With rims at 0 and 10 and a reach of 4, a middle of 5 spans 1 to 9 and gives the ellipse, -5
  // misses the face, and 2 spans -2 to 6, crosses a rim and is refused below.
  if (middle + reach < std::min(first, second) || middle - reach > std::max(first, second)) {
    return curves;
  }
  if (middle - reach < std::min(first, second) || middle + reach > std::max(first, second)) {
    return std::nullopt;
  }
  curves.push_back(std::make_unique<ZmGeEllipArc3d>(*center, major, minor, majorRadius, radius));
  return curves;
}

std::optional<std::vector<std::unique_ptr<ZmGeCurve3d>>> MIxSectionOfFace(const MIxFACE& face,
                                                                          const ZmGePlane& plane) {
  // A face lying in the plane meets it in an area, not in curves.
  if (const ZmGePlane* own = face.Plane(); own && own->isCoplanarTo(plane)) {
    return std::nullopt;
  }
  const ZmGeRoundSurface* round = face.RoundSurface();
  if (round && round->isKindOf(ZmGeEntityKind::kCylinder) &&
      round->axisOfSymmetry().isPerpendicularTo(plane.normal())) {
    return SliceAlongAxis(face, plane);
  }
  // Must follow the test for a perpendicular axis, since SliceAslant divides by a cosine that
  // would be zero there. A cylinder cut square to its axis falls through to the slicer.
  if (round && round->isKindOf(ZmGeEntityKind::kCylinder) &&
      !round->axisOfSymmetry().isParallelTo(plane.normal())) {
    return SliceAslant(face, plane);
  }
  return Slicer(plane, Slicer::Side::kAbove).SliceFace(face);
}

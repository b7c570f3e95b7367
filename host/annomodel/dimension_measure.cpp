/*
 * Works out the value of a dimension from the geometry that its anchors stand on. AnchorsOf turns
 * the anchors into points, lines, planes or rounds, in anchor order, and gives nothing as soon as
 * one cannot be measured. DUxMeasureDimension then picks the rule by the dimension's class, and
 * the helpers check the number and the kinds of the anchors themselves. The functions for the
 * sides of an angle and for the fit to a plane read the anchors in the same way. Nothing is
 * cached, so a call sees the geometry as it is then; angles are in radians.
 */
#include "annomodel/dimension_measure.h"

#include <cmath>
#include <numbers>
#include <variant>
#include <vector>

#include "annomodel/anchors.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/geometry3.h"
#include "geomlib/circ_arc.h"
#include "geomlib/line_seg.h"
#include "geomlibx/surfaces.h"

namespace dimension_measure {

// What one anchor stands for, as far as a dimension can measure it.
struct Point {
  ZmGePoint3d at;
};
struct Line {
  ZmGeLine3d line;
  // A straight edge has a length; a work axis has none.
  std::optional<double> length;
};
struct Plane {
  ZmGePlane plane;
};
struct Round {
  ZmGePoint3d center;
  ZmGeVector3d axis;
  double radius = 0;
};
using Measured = std::variant<std::monostate, Point, Line, Plane, Round>;

// Where on the edge the anchor's point constraint puts it, or the edge as a whole.
Measured OfEdge(const MIxEDGE& edge, const RDxNodes& dependencies) {
  const ZmGeCurve3d* curve = edge.Curve();
  if (!curve) {
    return {};
  }
  // The first point constraint found among the dependencies decides. Without one the loop falls
  // through and the edge counts as a whole.
  for (const RDxNode* place : dependencies) {
    if (KxIsA<DUx3DAStartPointConstraint>(place)) {
      return Point{curve->startPoint()};
    }
    if (KxIsA<DUx3DAEndPointConstraint>(place)) {
      return Point{curve->endPoint()};
    }
    if (KxIsA<DUx3DAArcCenterPointConstraint>(place)) {
      const std::optional<ZmGePoint3d> center = edge.Center();
      // An edge without a centre cannot be measured here; it does not fall back to its line or
      // circle.
      return center ? Measured(Point{*center}) : Measured();
    }
  }
  if (edge.IsLinear()) {
    const ZmGePoint3d start = curve->startPoint();
    const ZmGePoint3d end = curve->endPoint();
    // The line runs on without end for distances and directions, so the edge's length has to be
    // kept beside it.
    return Line{ZmGeLine3d(start, end), start.distanceTo(end)};
  }
  if (edge.IsCircular()) {
    // The cast rests on the IsCircular test just above and must stay behind it.
    const auto& arc = static_cast<const ZmGeCircArc3d&>(*curve);
    return Round{arc.center(), arc.normal(), arc.radius()};
  }
  return {};
}

Measured OfFace(const MIxFACE& face) {
  if (const ZmGePlane* plane = face.Plane()) {
    return Plane{*plane};
  }
  const ZmGeRoundSurface* round = face.RoundSurface();
  // Of the round surfaces a cylinder alone is taken, since it has one radius along its whole axis.
  if (round && round->isKindOf(ZmGeEntityKind::kCylinder)) {
    const auto& cylinder = static_cast<const ZmGeCylinder&>(*round);
    return Round{cylinder.origin(), cylinder.axisOfSymmetry(), cylinder.radius()};
  }
  return {};
}

Measured OfAnchor(const DUx3daAnchorPoint& anchor) {
  // An anchor on a point of another annotation is settled first, by the point itself, before any
  // geometry is looked up.
  if (anchor.GetAnnotationOfPoint()) {
    return Point{anchor.GetPoint()};
  }
  const RDxNodes geometry = DUx3daAnchorGeometryOf(anchor);
  // With no geometry, or with several, there is no single thing to measure from.
  if (geometry.size() != 1) {
    return {};
  }
  const RDxNode* node = geometry.front();
  if (const auto* vertex = KxMetaCast<RDxVertexPointId>(node)) {
    const ZmGePoint3d* point = vertex->GetVertex().Point();
    return point ? Measured(Point{*point}) : Measured();
  }
  if (const auto* edge = KxMetaCast<RDxEdgeId>(node)) {
    return OfEdge(edge->GetEdge(), anchor.Dependencies());
  }
  if (const auto* face = KxMetaCast<RDxFaceId>(node)) {
    return OfFace(face->GetFace());
  }
  if (const auto* point = KxMetaCast<RDxPoint3>(node)) {
    return Point{point->GetPoint()};
  }
  if (const auto* axis = KxMetaCast<RDxLine3>(node)) {
    // The missing length keeps OneEdge from taking a work axis for an edge; it still serves for
    // distances and angles between two anchors.
    return Line{axis->GetLine3(), std::nullopt};
  }
  if (const auto* plane = KxMetaCast<RDxPlane>(node)) {
    return Plane{plane->GetPlane()};
  }
  return {};
}

// Nothing when one of them stands for nothing that can be measured.
std::optional<std::vector<Measured>> AnchorsOf(const DUx3DAnnotation& annotation) {
  // Nothing is different from an empty list: an annotation without anchors gives an empty list,
  // which the callers turn down by its size.
  if (annotation.IsDeleted()) {
    return std::nullopt;
  }
  std::vector<Measured> measured;
  for (const DUx3daAnchorPoint* anchor : annotation.GetAnchors()) {
    measured.push_back(OfAnchor(*anchor));
    if (std::holds_alternative<std::monostate>(measured.back())) {
      return std::nullopt;
    }
  }
  return measured;
}

// The shortest way from the first anchor to the second, where it is one vector.
std::optional<ZmGeVector3d> Offset(const Measured& first, const Measured& second) {
  const auto* p = std::get_if<Point>(&first);
  const auto* q = std::get_if<Point>(&second);
  if (p && q) {
    return q->at - p->at;
  }
  // The case is turned round so that the point comes first, and the result is negated to run from
  // first to second again. The recursion ends after one step, as its first argument is then a
  // point. A plane z = 2 and a point (0, 0, 5) give (0, 0, -3) inside and (0, 0, 3) here.
  if (!p && q) {
    const std::optional<ZmGeVector3d> back = Offset(second, first);
    return back ? std::optional(-*back) : std::nullopt;
  }
  if (p) {
    if (const auto* line = std::get_if<Line>(&second)) {
      return line->line.nearestPoint(p->at) - p->at;
    }
    if (const auto* plane = std::get_if<Plane>(&second)) {
      return plane->plane.nearestPoint(p->at) - p->at;
    }
    // A point and a round have no offset, so a linear dimension between them has no value.
    return std::nullopt;
  }
  const auto* firstLine = std::get_if<Line>(&first);
  const auto* firstPlane = std::get_if<Plane>(&first);
  const auto* secondLine = std::get_if<Line>(&second);
  const auto* secondPlane = std::get_if<Plane>(&second);
  if (firstPlane && secondPlane) {
    // Planes that are not parallel have no constant distance between them.
    if (!firstPlane->plane.normal().isParallelTo(secondPlane->plane.normal())) {
      return std::nullopt;
    }
    return firstPlane->plane.nearestPoint(secondPlane->plane.pointOnPlane()) -
           secondPlane->plane.pointOnPlane();
  }
  if (firstLine && secondLine) {
    if (!firstLine->line.direction().isParallelTo(secondLine->line.direction())) {
      return std::nullopt;
    }
    const ZmGePoint3d root = secondLine->line.pointOnLine();
    // For parallel lines the choice of the point on the second line does not change the vector, so
    // whichever one the line offers will do.
    return root - firstLine->line.nearestPoint(root);
  }
  const Line* line = firstLine ? firstLine : secondLine;
  const Plane* plane = firstPlane ? firstPlane : secondPlane;
  // What is left is a line and a plane in either order; rounds drop out here. The line must be
  // perpendicular to the normal, that is parallel to the plane, or its distance would vary along
  // it.
  if (!line || !plane || !line->line.direction().isPerpendicularTo(plane->plane.normal())) {
    return std::nullopt;
  }
  const ZmGePoint3d root = line->line.pointOnLine();
  const ZmGeVector3d toPlane = plane->plane.nearestPoint(root) - root;
  // The vector was taken from the line to the plane, so it is turned when the plane is the first
  // anchor.
  return firstLine ? toPlane : -toPlane;
}

// One straight edge, which a linear dimension measures along.
const Line* OneEdge(const std::vector<Measured>& at) {
  const auto* edge = at.size() == 1 ? std::get_if<Line>(&at[0]) : nullptr;
  // The pointer leads into the list passed in and holds as long as that list does.
  return edge && edge->length ? edge : nullptr;
}

std::optional<ZmGeVector3d> LinearOffset(const std::vector<Measured>& at) {
  // One straight edge is measured from end to end, two anchors by the distance between them; other
  // counts give nothing.
  if (const Line* edge = OneEdge(at)) {
    return edge->line.direction() * *edge->length;
  }
  return at.size() == 2 ? Offset(at[0], at[1]) : std::nullopt;
}

std::optional<double> Linear(const DUx3DDimension& dimension, const std::vector<Measured>& at) {
  const std::optional<ZmGeVector3d> offset = LinearOffset(at);
  if (!offset) {
    return std::nullopt;
  }
  const DUx3daOrientedPlaneConstraint* plane = dimension.GetAnnotationPlane();
  // Without an annotation plane there is nothing to project on, and the full length in space
  // counts.
  if (!plane) {
    return offset->length();
  }
  const ZmGePlane& on = plane->GetPlane();
  // The offset is measured as it appears on the annotation plane. For an offset of (3, 4, 12) on a
  // plane with the world's x and y axes, horizontal gives 3, vertical 4 and aligned 5, where no
  // plane at all would give 13.
  switch (dimension.GetState().linearType) {
    case DUxDimState::LinearType::kHorizontal:
      return std::abs(offset->dot(on.xAxis()));
    case DUxDimState::LinearType::kVertical:
      return std::abs(offset->dot(on.yAxis()));
    case DUxDimState::LinearType::kAligned:
    case DUxDimState::LinearType::kAlignedToEdge:
      return offset->orthoProject(on.normal()).length();
    default:
      return std::nullopt;
  }
}

std::optional<double> RoundSize(const std::vector<Measured>& at, double factor) {
  // A size needs exactly one round anchor; the factor is 2 for a diameter and 1 for a radius.
  const auto* round = at.size() == 1 ? std::get_if<Round>(&at[0]) : nullptr;
  return round ? std::optional(round->radius * factor) : std::nullopt;
}

// The direction that an anchor gives an angle: a line's, or a plane's normal.
std::optional<ZmGeVector3d> Direction(const Measured& measured) {
  if (const auto* line = std::get_if<Line>(&measured)) {
    return line->line.direction();
  }
  if (const auto* plane = std::get_if<Plane>(&measured)) {
    return plane->plane.normal();
  }
  return std::nullopt;
}

std::optional<double> Angle(const std::vector<Measured>& at) {
  std::optional<double> angle;
  // Three anchors are the vertex and then a point on either side, in that order. A side of no
  // length has no direction, so the angle is left empty.
  if (at.size() == 3) {
    const auto* vertex = std::get_if<Point>(&at[0]);
    const auto* first = std::get_if<Point>(&at[1]);
    const auto* second = std::get_if<Point>(&at[2]);
    if (vertex && first && second && !(first->at - vertex->at).isZeroLength() &&
        !(second->at - vertex->at).isZeroLength()) {
      angle = (first->at - vertex->at).angleTo(second->at - vertex->at);
    }
  } else if (at.size() == 2) {
    const std::optional<ZmGeVector3d> first = Direction(at[0]);
    const std::optional<ZmGeVector3d> second = Direction(at[1]);
    if (first && second) {
      angle = first->angleTo(*second);
      // A plane and a line: the angle of the line with the plane, not with its normal.
      if (std::holds_alternative<Plane>(at[0]) != std::holds_alternative<Plane>(at[1])) {
        // Taking the absolute value makes the result independent of which way the normal points:
        // 30 degrees to the normal gives 60 with the plane, and so does 150.
        angle = std::abs(std::numbers::pi / 2 - *angle);
      }
    }
  }
  return angle;
}

std::optional<double> Angular(const DUx3DDimension& dimension, const std::vector<Measured>& at) {
  if (dimension.GetState().valueType != DUxDimState::ValueType::kAngle) {
    return std::nullopt;
  }
  const std::optional<double> angle = Angle(at);
  // The opposite angle is the supplement, so 60 degrees become 120.
  if (angle && dimension.GetState().opposite) {
    return std::numbers::pi - *angle;
  }
  return angle;
}

// What an angle turns about: across its two sides, or its two directions; nothing for sides
// that are parallel or of no length.
std::optional<ZmGeVector3d> AngleAxis(const std::vector<Measured>& at) {
  std::optional<ZmGeVector3d> first;
  std::optional<ZmGeVector3d> second;
  if (at.size() == 3) {
    const auto* vertex = std::get_if<Point>(&at[0]);
    const auto* one = std::get_if<Point>(&at[1]);
    const auto* two = std::get_if<Point>(&at[2]);
    if (vertex && one && two) {
      first = one->at - vertex->at;
      second = two->at - vertex->at;
    }
  } else if (at.size() == 2) {
    first = Direction(at[0]);
    second = Direction(at[1]);
  }
  // Checked after both branches, since Direction can also come back empty, as it does for a point
  // or a round.
  if (!first || !second) {
    return std::nullopt;
  }
  const ZmGeVector3d axis = first->cross(*second);
  return axis.isZeroLength() ? std::nullopt : std::optional(axis);
}

// The points that a side of an angle is drawn through.
std::vector<ZmGePoint3d> SideOf(const Measured& measured) {
  if (const auto* line = std::get_if<Line>(&measured)) {
    const ZmGePoint3d root = line->line.pointOnLine();
    // A work axis has no length, so a length factor of 1 stands in to give its side a second
    // point.
    return {root, root + line->line.direction() * line->length.value_or(1.0)};
  }
  // A plane has no line to draw through, so its side stays empty although its angle can be
  // measured.
  return {};
}

}  // namespace dimension_measure

std::optional<double> DUxMeasureDimension(const DUx3DDimension& dimension) {
  const std::optional<std::vector<dimension_measure::Measured>> anchors =
      dimension_measure::AnchorsOf(dimension);
  if (!anchors) {
    return std::nullopt;
  }
  const std::vector<dimension_measure::Measured>& at = *anchors;
  // The classes differ in the anchors they accept, and the helpers check that; a dimension of
  // another class has no value.
  if (KxIsA<DUx3daLinDim>(&dimension)) {
    return dimension_measure::Linear(dimension, at);
  }
  if (KxIsA<DUx3daDiaDim>(&dimension)) {
    return dimension_measure::RoundSize(at, 2);
  }
  if (KxIsA<DUx3daRadDim>(&dimension)) {
    return dimension_measure::RoundSize(at, 1);
  }
  if (KxIsA<DUx3daAngDim>(&dimension)) {
    return dimension_measure::Angular(dimension, at);
  }
  return std::nullopt;
}

std::array<std::vector<ZmGePoint3d>, 2> DUxAngleSides(const DUx3DDimension& dimension) {
  using namespace dimension_measure;
  // The measurement guards what follows. Once it succeeds the anchors can be read, there are two
  // or three of them, and three are all points, so the unchecked accesses below hold.
  if (!KxIsA<DUx3daAngDim>(&dimension) || !DUxMeasureDimension(dimension)) {
    return {};
  }
  const std::vector<Measured> at = *AnchorsOf(dimension);
  if (at.size() == 3) {
    const ZmGePoint3d vertex = std::get<Point>(at[0]).at;
    return {{{vertex, std::get<Point>(at[1]).at}, {vertex, std::get<Point>(at[2]).at}}};
  }
  return {SideOf(at[0]), SideOf(at[1])};
}

bool DUxQualifiesOnPlane(const DUx3DAnnotation& annotation, unsigned kinds,
                         const ZmGePlane& plane) {
  using namespace dimension_measure;
  const std::optional<std::vector<Measured>> anchors = AnchorsOf(annotation);
  if (!anchors || anchors->empty()) {
    return false;
  }
  const std::vector<Measured>& at = *anchors;
  // The kinds are a bit set, and one kind that fits is enough. A kind that fails falls through to
  // the next.
  if (kinds & kLinearKindBit) {
    const std::optional<ZmGeVector3d> offset = LinearOffset(at);
    // An offset along the plane's normal would shrink to nothing on the plane. With the normal (0,
    // 0, 1), an offset of (0, 0, 5) fails, while (0, 2, 5) leaves (0, 2, 0) and passes.
    if (offset && !offset->orthoProject(plane.normal()).isZeroLength()) {
      return true;
    }
  }
  if (kinds & kAngularKindBit) {
    const std::optional<ZmGeVector3d> axis = AngleAxis(at);
    // The angle must lie parallel to the plane, so the axis it turns about has to run along the
    // normal, in either sense.
    if (axis && plane.normal().isParallelTo(*axis)) {
      return true;
    }
  }
  const bool round = at.size() == 1 && std::holds_alternative<Round>(at[0]);
  // A round qualifies whatever the direction of its axis, if a radius, diameter or hole note kind
  // is asked for.
  return round && (kinds & (kRadiusKindBit | kDiameterKindBit | kHoleNoteKindBits));
}

std::optional<DUxDimState::LinearType> DUxLinearTypeOnPlane(const DUx3DDimension& dimension,
                                                            const ZmGePlane& plane) {
  using namespace dimension_measure;
  if (!KxIsA<DUx3daLinDim>(&dimension) || !DUxQualifiesOnPlane(dimension, kLinearKindBit, plane)) {
    return std::nullopt;
  }
  const std::vector<Measured> at = *AnchorsOf(dimension);
  const Line* edge = OneEdge(at);
  // An edge that runs parallel to the plane shows its true length there, and the dimension is tied
  // to it. A slanted edge, or two anchors, gives the plain aligned type. Linear measures both
  // types by the same projection.
  return edge && edge->line.direction().isPerpendicularTo(plane.normal())
             ? DUxDimState::LinearType::kAlignedToEdge
             : DUxDimState::LinearType::kAligned;
}

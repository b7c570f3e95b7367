/*
 * Turns a hole feature's parameters and placement into the MIxHole that describes its cut.
 * RDxHoleCutOf takes centres and direction from RDxHoleStandOf, then fills in the mouth, the end
 * and the drill point. RDxHoleStandOf reads either the placement state or the point sets, and
 * linear and concentric placements get their centre from RDxPlacedHoleCenter. An input that is
 * needed but missing, or a kind that is not handled, gives nullopt, so a caller does not receive a
 * half-filled cut.
 */
#include "dsgmodel/features/placed/hole_cut.h"

#include <cmath>
#include <limits>
#include <utility>

#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/point2.h"
#include "geomlib/line_seg.h"
#include "modelquery/fbx_object.h"
#include "paramcore/parameters/real.h"

namespace {

using Hole = RDxHole;

// An unset state gives nullopt, which lets callers tell a missing value from 0.
std::optional<double> ValueOf(const RDxHole& hole, RDxStateSlot<RDxReal> slot) {
  const RDxReal* value = hole.GetState(slot);
  return value ? std::optional(value->GetValue()) : std::nullopt;
}

// A null input, or an object with no modeler object behind it, gives an empty entity, which the
// callers' face and edge tests then turn down.
MIxENTITY EntityOf(const FBxPathedObject& input) {
  const MIxFBxObject* object = input.IsNull() ? nullptr : input.Object()->MIxObj();
  return object ? object->Entity() : MIxENTITY();
}

// A planar face or a work plane.
std::optional<ZmGePlane> PlaneOf(const FBxPathedObject& input) {
  if (const MIxFACE face(EntityOf(input)); face && face.Plane()) {
    return *face.Plane();
  }
  if (const auto* plane = KxMetaCast<RDxPlane>(input.StoredObject())) {
    return plane->GetPlane();
  }
  return std::nullopt;
}

std::optional<ZmGeLine3d> StraightLineOf(const FBxPathedObject& input) {
  const MIxEDGE edge(EntityOf(input));
  if (!edge || !edge.IsLinear()) {
    return std::nullopt;
  }
  // The cast depends on the IsLinear test above, which has to stay in front of it.
  return static_cast<const ZmGeLineSeg3d*>(edge.Curve())->line();
}

std::optional<ZmGePoint3d> SketchCenter(const RDxSketchOccGeom& point) {
  const auto* geometry = KxMetaCast<RDxPoint2>(point.FindGeomOrInstGeom());
  if (!geometry || !geometry->GetPlanarSketch()) {
    return std::nullopt;
  }
  return geometry->GetPosition3d();
}

// Works all or nothing: one point that cannot be resolved fails the hole, so it is not drilled at
// only some of its places. Points of the planar sketch come before the 3D points. On failure
// centers may hold part of the list, and RDxHoleStandOf drops it with the stand.
bool AddSketchCenters(const RDxHole& hole, std::vector<ZmGePoint3d>& centers) {
  const RDxPoint2dSet* points = hole.GetState(Hole::kSketchPoints);
  const RDxGeometry3Set* points3d = hole.GetState(Hole::kPoints3d);
  if (!points && !points3d) {
    return false;
  }
  if (points) {
    for (const RDxSketchOccGeom& point : points->GetPoints()) {
      const std::optional<ZmGePoint3d> center = SketchCenter(point);
      if (!center) {
        return false;
      }
      centers.push_back(*center);
    }
  }
  if (points3d) {
    for (const RDxGeometry3* geometry : points3d->GetGeometries()) {
      const auto* point = KxMetaCast<RDxPoint3>(geometry);
      if (!point) {
        return false;
      }
      centers.push_back(point->GetPoint());
    }
  }
  // Sets that are present but empty also count as no placement.
  return !centers.empty();
}

// Where a hole placed without a sketch stands, and the direction that its inputs give, if any.
bool AddPlacedCenter(const RDxHole& hole, std::vector<ZmGePoint3d>& centers,
                     std::optional<ZmGeVector3d>& direction) {
  const RDxHolePlacementState* state = hole.GetState(Hole::kPlacement);
  const RDxHolePlacement* constraint = state ? state->GetPlacementConstraint() : nullptr;
  if (!constraint) {
    return false;
  }
  const RDxHolePlacementInputs& inputs = state->GetInputs();
  switch (constraint->GetKind()) {
    case RDxHolePlacementKind::kLinear:
    case RDxHolePlacementKind::kConcentric: {
      // The direction stays unset for these two kinds, so their stand carries only a centre.
      const std::optional<ZmGePoint3d> center = RDxPlacedHoleCenter(*state);
      if (!center) {
        return false;
      }
      centers.push_back(*center);
      return true;
    }
    case RDxHolePlacementKind::kOnPoint: {
      const auto* point = KxMetaCast<RDxPoint3>(state->GetInputPoint());
      if (!point) {
        return false;
      }
      centers.push_back(point->GetPoint());
      // A point alone gives no drilling direction, so one of three inputs has to: the plane's
      // normal goes before the work axis, and that before a straight edge. With none of them the
      // placement fails, although its centre is known.
      if (const std::optional<ZmGePlane> plane = PlaneOf(inputs.plane)) {
        direction = plane->normal();
      } else if (const auto* axis = KxMetaCast<RDxLine3>(inputs.axis.StoredObject())) {
        direction = axis->GetDirection();
      } else if (const std::optional<ZmGeLine3d> line = StraightLineOf(inputs.edge)) {
        direction = line->direction();
      } else {
        return false;
      }
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<ZmGePoint3d> RDxPlacedHoleCenter(const RDxHolePlacementState& state) {
  const RDxHolePlacement* constraint = state.GetPlacementConstraint();
  const RDxHolePlacementInputs& inputs = state.GetInputs();
  const std::optional<ZmGePlane> plane = PlaneOf(inputs.plane);
  // Both kinds handled below put the centre on this plane, so nothing can be found without it.
  if (!constraint || !plane) {
    return std::nullopt;
  }
  switch (constraint->GetKind()) {
    case RDxHolePlacementKind::kLinear: {
      // The cast rests on GetKind: a constraint that reports kLinear has to be an
      // RDxLinearHolePlacement.
      const auto* linear = static_cast<const RDxLinearHolePlacement*>(constraint);
      const std::optional<ZmGeLine3d> first = StraightLineOf(inputs.edge);
      const std::optional<ZmGeLine3d> second = StraightLineOf(inputs.secondEdge);
      if (!first || !second || !linear->GetDimension1() || !linear->GetDimension2()) {
        return std::nullopt;
      }
      return RDxLinearHoleCenter(*plane, *first, linear->GetDimension1()->GetValue(), *second,
                                 linear->GetDimension2()->GetValue(),
                                 constraint->GetPlacementPoint());
    }
    case RDxHolePlacementKind::kConcentric: {
      const MIxEDGE edge(EntityOf(inputs.edge));
      const MIxFACE face(EntityOf(inputs.face));
      std::optional<ZmGeLine3d> axis;
      if (edge && edge.IsCircular()) {
        // A circular edge lends only its centre, and the axis is laid along the plane's normal, so
        // the result is the centre dropped square onto the plane. A cylindrical face lends its own
        // axis, which may meet the plane at a slant.
        axis = ZmGeLine3d(*edge.Center(), plane->normal());
      } else if (face && face.RoundSurface() &&
                 face.RoundSurface()->isKindOf(ZmGeEntityKind::kCylinder)) {
        axis = face.RoundSurface()->axis();
      }
      return axis ? plane->intersection(*axis) : std::nullopt;
    }
    // A hole on a point ends here too, as AddPlacedCenter reads its point directly.
    default:
      return std::nullopt;
  }
}

// Shifts each line within the plane by its distance to either side and returns, of the four
// crossings, the one nearest to placementPoint. With the x axis at distance 2 and the y axis at
// distance 3 in the plane z = 0, the crossings are (3, 2), (3, -2), (-3, 2) and (-3, -2), and a
// placement point at (5, 1) picks (3, 2).
std::optional<ZmGePoint3d> RDxLinearHoleCenter(const ZmGePlane& plane, const ZmGeLine3d& first,
                                               double firstDistance, const ZmGeLine3d& second,
                                               double secondDistance,
                                               const ZmGePoint3d& placementPoint) {
  const ZmGeVector3d normal = plane.normal();
  const ZmGeVector3d u = first.direction().orthoProject(normal);
  const ZmGeVector3d v = second.direction().orthoProject(normal);
  // A line square to the plane has no direction left in it, and parallel lines would make the
  // divisor below 0.
  if (!u.isDirection() || !v.isDirection() || u.isParallelTo(v)) {
    return std::nullopt;
  }
  // Dropping a point of each line onto the plane lets edges that lie off the plane serve as well.
  const ZmGePoint3d a = plane.nearestPoint(first.pointOnLine());
  const ZmGePoint3d b = plane.nearestPoint(second.pointOnLine());
  const ZmGeVector3d acrossFirst = normal.cross(u).normalized();
  const ZmGeVector3d acrossSecond = normal.cross(v).normalized();
  std::optional<ZmGePoint3d> best;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const double firstSide : {1.0, -1.0}) {
    for (const double secondSide : {1.0, -1.0}) {
      const ZmGePoint3d p = a + acrossFirst * (firstSide * firstDistance);
      const ZmGePoint3d q = b + acrossSecond * (secondSide * secondDistance);
      // p + s u meets q + t v: s = ((q - p) x v) . n / ((u x v) . n).
      const double s = (q - p).cross(v).dot(normal) / u.cross(v).dot(normal);
      const ZmGePoint3d crossing = p + u * s;
      const double distance = crossing.distanceTo(placementPoint);
      // The strict comparison keeps the earlier crossing on a tie, so the order of the sides
      // decides, and a NaN distance is not taken.
      if (distance < bestDistance) {
        bestDistance = distance;
        best = crossing;
      }
    }
  }
  return best;
}

std::optional<RDxHoleStand> RDxHoleStandOf(const RDxHole& hole) {
  RDxHoleStand stand;
  // A hole with a placement state does not fall back on its sketch points when that placement
  // fails.
  const bool placed = hole.GetState(Hole::kPlacement) != nullptr;
  if (placed ? !AddPlacedCenter(hole, stand.centers, stand.direction)
             : !AddSketchCenters(hole, stand.centers)) {
    return std::nullopt;
  }
  return stand;
}

std::optional<MIxHole> RDxHoleCutOf(const RDxHole& hole) {
  using enum RDxHoleDrillPointTypeEnum;
  MIxHole cut;
  cut.feature = hole.GetNodeId();
  const std::optional<double> diameter = ValueOf(hole, Hole::kDiameter);
  const std::optional<RDxTerminationEnum> termination = hole.GetValue(Hole::kTermination);
  // A parameter edited since may have made a hole that cannot exist, which cuts nothing.
  if (!hole.CanExist() || !diameter || !termination ||
      hole.GetValue(Hole::kReversed).value_or(false) ||
      hole.GetValue(Hole::kSymmetric).value_or(false)) {
    // Reversed and symmetric holes get no cut, though RDxHoleStandOf still tells where they stand.
    return std::nullopt;
  }
  cut.radius = *diameter / 2;
  std::optional<RDxHoleStand> stand = RDxHoleStandOf(hole);
  if (!stand) {
    return std::nullopt;
  }
  // The centres are moved out, so only the direction may still be read from stand.
  cut.centers = std::move(stand->centers);
  cut.direction = stand->direction;
  switch (hole.GetValue(Hole::kTreatment).value_or(RDxHoleTypeEnum::kPlain)) {
    case RDxHoleTypeEnum::kPlain:
      break;
    case RDxHoleTypeEnum::kCounterbore:
    case RDxHoleTypeEnum::kSpotface: {
      const std::optional<double> bore = ValueOf(hole, Hole::kBoreDiameter);
      const std::optional<double> depth = ValueOf(hole, Hole::kBoreDepth);
      if (!bore || !depth) {
        return std::nullopt;
      }
      cut.mouth = MIxHoleMouth::kBore;
      cut.mouthRadius = *bore / 2;
      cut.mouthDepth = *depth;
      break;
    }
    // A countersink is sized by its bore diameter and angle, so a bore depth left on the feature
    // is not read.
    case RDxHoleTypeEnum::kCountersink: {
      const std::optional<double> bore = ValueOf(hole, Hole::kBoreDiameter);
      const std::optional<double> angle = ValueOf(hole, Hole::kCountersinkAngle);
      if (!bore || !angle) {
        return std::nullopt;
      }
      cut.mouth = MIxHoleMouth::kSink;
      cut.mouthRadius = *bore / 2;
      cut.mouthAngle = *angle;
      break;
    }
  }
  switch (*termination) {
    case RDxTerminationEnum::kThroughAll:
      cut.end = MIxHoleEnd::kThroughAll;
      // Returns before the drill point is looked at, so its type and angle have no say in a
      // through hole.
      return cut;
    case RDxTerminationEnum::kDistance: {
      const std::optional<double> depth = ValueOf(hole, Hole::kDepth);
      if (!depth) {
        return std::nullopt;
      }
      cut.end = MIxHoleEnd::kDistance;
      cut.depth = *depth;
      break;
    }
    case RDxTerminationEnum::kTo: {
      std::optional<ZmGePlane> plane;
      // A work plane goes before a face. When no work plane is set, the face serves only if it is
      // planar, and a curved one leaves the hole without a cut.
      if (const RDxPlane* workPlane = hole.GetState(Hole::kToPlane)) {
        plane = workPlane->GetPlane();
      } else if (const RDxBoundedFaceId* face = hole.GetState(Hole::kToFace)) {
        const MIxFACE end = face->GetFace();
        if (end && end.Plane()) {
          plane = *end.Plane();
        }
      }
      if (!plane) {
        return std::nullopt;
      }
      cut.end = MIxHoleEnd::kToPlane;
      cut.toPlane = *plane;
      break;
    }
    default:
      return std::nullopt;
  }
  // An unset type counts as flat and leaves pointAngle as MIxHole set it up. A type other than
  // flat or angled gives no cut, even when all else is known.
  switch (hole.GetValue(Hole::kDrillPointType).value_or(kFlat)) {
    case kFlat:
      return cut;
    case kAngled: {
      const std::optional<double> angle = ValueOf(hole, Hole::kDrillPointAngle);
      if (!angle) {
        return std::nullopt;
      }
      cut.pointAngle = *angle;
      return cut;
    }
    default:
      return std::nullopt;
  }
}

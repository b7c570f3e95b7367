/*
 * Judges whether two planes, lines or points satisfy a relation, and finds the motion that makes
 * them do so. Both questions go through CorrectionOf, which holds one side, turns the other about
 * its anchor to the direction from TargetDirection, and then takes the step from StepOfSecond. The
 * turn has to come first, because the step is measured on the turned side. A relation holds when
 * the correction is negligible, and a motion is handed out only after the moved relation has been
 * tested in the same way.
 */
#include "asmmodel/relations/relation.h"

#include <cmath>

namespace {

// What brings a side into the relation: a turn about its anchor, then a step.
struct Correction {
  // A side without a direction keeps this axis with a zero angle, so a rotation can still be built
  // from it.
  ZmGeVector3d axis = ZmGeVector3d::kZAxis;
  double angle = 0;
  ZmGeVector3d step;
};

// The reference points into the entity passed in, which must outlive it.
const ZmGePoint3d& AnchorOf(const KxRelationEntity& entity) {
  return std::visit([](const auto& each) -> const ZmGePoint3d& { return each.anchor; }, entity);
}

// The normal of a plane or the direction of a line; nothing for a point.
std::optional<ZmGeVector3d> DirectionOf(const KxRelationEntity& entity) {
  if (const auto* plane = std::get_if<KxRelationPlane>(&entity))
    return plane->normal;
  if (const auto* line = std::get_if<KxRelationLine>(&entity))
    return line->direction;
  return std::nullopt;
}

// The smallest turn that takes `from` to `to`, both of unit length.
Correction TurnBetween(const ZmGeVector3d& from, const ZmGeVector3d& to) {
  Correction turn;
  turn.angle = from.angleTo(to);
  const ZmGeVector3d axis = from.cross(to);
  // For parallel or opposite vectors the cross product vanishes and any perpendicular serves: the
  // angle is then zero, or a half turn that reverses the vector whichever perpendicular is taken.
  turn.axis = axis.isDirection() ? axis.normalized() : from.perpendicular();
  return turn;
}

ZmGeVector3d Reflected(const ZmGeVector3d& vector, const KxRelationPlane& mirror) {
  // Relies on a mirror normal of unit length. With the normal along Z, (1,2,3) becomes (1,2,-3).
  return vector - 2 * mirror.normal * vector.dot(mirror.normal);
}

ZmGePoint3d Reflected(const ZmGePoint3d& point, const KxRelationPlane& mirror) {
  // Unlike a vector, a point is measured from the mirror's anchor. With the anchor at (0,0,5) and
  // the normal along Z, (1,2,8) lies 3 above the mirror and lands at (1,2,2).
  return point - 2 * mirror.normal * (point - mirror.anchor).dot(mirror.normal);
}

KxRelationEntity Reflected(const KxRelationEntity& entity, const KxRelationPlane& mirror) {
  KxRelationEntity image = entity;
  std::visit(
      [&](auto& each) {
        each.anchor = Reflected(each.anchor, mirror);
        if constexpr (requires { each.normal; })
          each.normal = Reflected(each.normal, mirror);
        if constexpr (requires { each.direction; })
          each.direction = Reflected(each.direction, mirror);
      },
      image);
  return image;
}

// The direction that the moving side's direction must take, given the fixed side's.
std::optional<ZmGeVector3d> TargetDirection(const KxRelation& relation,
                                            const KxRelationEntity& fixed,
                                            const KxRelationEntity& moving) {
  const std::optional<ZmGeVector3d> held = DirectionOf(fixed);
  const std::optional<ZmGeVector3d> own = DirectionOf(moving);
  // Against a point there is nothing to align with, so the moving side keeps its own direction and
  // the turn comes out as zero.
  if (!held || !own)
    return own;
  const bool planes = std::holds_alternative<KxRelationPlane>(fixed) &&
                      std::holds_alternative<KxRelationPlane>(moving);
  const bool lines = std::holds_alternative<KxRelationLine>(fixed) &&
                     std::holds_alternative<KxRelationLine>(moving);
  const ZmGeVector3d u = *held;
  const ZmGeVector3d v = *own;
  switch (relation.kind) {
    case KxRelationKind::kMate:
      // Mated planes face each other, whereas lines may run either way and take the sense that
      // needs the smaller turn. A line with a plane falls through to the rule shared with
      // tangency.
      if (planes)
        return -u;
      if (lines)
        return v.dot(u) >= 0 ? u : -u;
      [[fallthrough]];
    case KxRelationKind::kTangent: {
      if (lines)
        return v.dot(u) >= 0 ? u : -u;
      // A line or axis along a plane: the moving direction loses its part along the other.
      const ZmGeVector3d across = v.orthoProject(u);
      // If the moving direction runs wholly along the other, nothing of it is left, and an
      // arbitrary perpendicular is taken.
      return across.isDirection() ? across.normalized() : u.perpendicular();
    }
    case KxRelationKind::kFlush:
      return planes ? std::optional(u) : std::nullopt;
    case KxRelationKind::kInsert:
      return lines ? std::optional(relation.flag ? -u : u) : std::nullopt;
    case KxRelationKind::kAngle: {
      if (!planes && !lines)
        return std::nullopt;
      // The axis leads from the held direction towards the moving one, so the target stays on the
      // side where the moving one already is. With u along X, v along Y and a value of 30 degrees
      // in radians, the target lies 30 degrees from X and v turns back by 60. Parallel directions
      // define no side, so any perpendicular becomes the axis.
      const ZmGeVector3d plane = u.cross(v);
      const ZmGeVector3d axis = plane.isDirection() ? plane.normalized() : u.perpendicular();
      return ZmGeMatrix3d::rotation(relation.value, axis) * u;
    }
    case KxRelationKind::kSymmetry:
      // The mirror can be read without a test because IsJudged has already turned away a symmetry
      // that lacks one.
      return Reflected(u, *relation.mirror);
  }
  return std::nullopt;
}

// The step that takes `offset` to the nearest vector whose part across `along` has length
// `distance`, keeping its part along it (or the whole of it, when `along` is zero).
ZmGeVector3d StepToDistance(const ZmGeVector3d& offset, const ZmGeVector3d& along,
                            double distance) {
  // For offset (3,4,7), along Z and distance 10, the part across is (3,4,0) with length 5, its
  // direction is (0.6,0.8,0), and the step is (6,8,0) - (3,4,0) = (3,4,0). The sign of the
  // distance is dropped. When there is no part across, an arbitrary direction is chosen for the
  // step.
  const ZmGeVector3d across = along.isDirection() ? offset.orthoProject(along) : offset;
  const ZmGeVector3d way =
      across.isDirection() ? across.normalized()
                           : (along.isDirection() ? along.perpendicular() : ZmGeVector3d::kXAxis);
  return way * std::abs(distance) - across;
}

// The step of the second side, with the first held, after any turn.
std::optional<ZmGeVector3d> StepOfSecond(const KxRelation& relation, const KxRelationEntity& first,
                                         const KxRelationEntity& second) {
  // The offset runs from the first side to the second, and each step below is to be added to the
  // second.
  const ZmGeVector3d offset = AnchorOf(second) - AnchorOf(first);
  const auto* plane1 = std::get_if<KxRelationPlane>(&first);
  const auto* plane2 = std::get_if<KxRelationPlane>(&second);
  const auto* line1 = std::get_if<KxRelationLine>(&first);
  const auto* line2 = std::get_if<KxRelationLine>(&second);
  const double value = relation.value;

  switch (relation.kind) {
    case KxRelationKind::kMate:
    case KxRelationKind::kFlush:
      // The distance is signed along the first's normal: with a value of 5 and the second already
      // 2 along it, the step is 3 along the normal.
      if (plane1)
        return plane1->normal * (value - offset.dot(plane1->normal));
      // Only the second is a plane here, so the value is measured along its normal to the first.
      // With offset.dot(normal) at -2 and a value of 5, the plane steps by -3 and the first then
      // stands 5 in front of it.
      if (plane2)
        return plane2->normal * -(offset.dot(plane2->normal) + value);
      if (relation.kind == KxRelationKind::kFlush)
        return std::nullopt;
      if (line1)
        return StepToDistance(offset, line1->direction, value);
      if (line2)
        return StepToDistance(offset, line2->direction, value);
      return StepToDistance(offset, ZmGeVector3d(), value);
    case KxRelationKind::kAngle:
      return ZmGeVector3d();
    case KxRelationKind::kInsert:
      // Both sides are lines by the test in IsJudged. The step fixes the position along the axis
      // as well as across it: the second anchor ends exactly the value away from the first, along
      // the first's direction.
      return line1->direction * value - offset;
    case KxRelationKind::kTangent: {
      if (line1 && line2) {
        // The flag chooses contact from inside: radii 5 and 2 put the axes 3 apart with it and 7
        // apart without it, before the value is added.
        const double reach =
            relation.flag ? std::abs(line1->radius - line2->radius) : line1->radius + line2->radius;
        return StepToDistance(offset, line1->direction, reach + value);
      }
      // A cylinder against a plane, on the side that the normal points to.
      if (plane1 && line2)
        return plane1->normal * (line2->radius + value - offset.dot(plane1->normal));
      // The plane moves, and the cylinder must end on its normal's side. With radius 2, value 0
      // and offset.dot(normal) at -5, the step is 3 and the axis then lies 2 in front of the
      // plane.
      if (line1 && plane2)
        return plane2->normal * -(offset.dot(plane2->normal) + line1->radius + value);
      return std::nullopt;
    }
    case KxRelationKind::kSymmetry: {
      // The second has to coincide with the first's image as a whole, not anchor on anchor: planes
      // lose only the gap along the normal, lines only the gap across them, and points the entire
      // gap. Radii are not compared.
      const KxRelationEntity image = Reflected(first, *relation.mirror);
      const ZmGeVector3d gap = AnchorOf(second) - AnchorOf(image);
      if (const auto* plane = std::get_if<KxRelationPlane>(&image))
        return -plane->normal * gap.dot(plane->normal);
      if (const auto* line = std::get_if<KxRelationLine>(&image))
        return -gap.orthoProject(line->direction);
      return -gap;
    }
  }
  return std::nullopt;
}

bool IsCylinder(const KxRelationEntity& entity) {
  const auto* line = std::get_if<KxRelationLine>(&entity);
  return line && line->isCylinder;
}

// Whether the kinds of the two sides make a relation of this kind that can be judged.
bool IsJudged(const KxRelation& relation) {
  const bool planes = std::holds_alternative<KxRelationPlane>(relation.first) &&
                      std::holds_alternative<KxRelationPlane>(relation.second);
  const bool lines = std::holds_alternative<KxRelationLine>(relation.first) &&
                     std::holds_alternative<KxRelationLine>(relation.second);
  switch (relation.kind) {
    case KxRelationKind::kMate:
      return true;
    case KxRelationKind::kFlush:
      return planes;
    case KxRelationKind::kAngle:
      return planes || lines;
    case KxRelationKind::kInsert:
      return lines;
    case KxRelationKind::kTangent:
      // A cylinder against a plane needs one cylinder, two lines must both be cylinders, and a
      // point on either side rules tangency out.
      return (IsCylinder(relation.first) || IsCylinder(relation.second)) &&
             !std::holds_alternative<KxRelationPoint>(relation.first) &&
             !std::holds_alternative<KxRelationPoint>(relation.second) &&
             (lines ? IsCylinder(relation.first) && IsCylinder(relation.second) : true);
    case KxRelationKind::kSymmetry:
      // Sides of the same kind are required because the step compares the second with the first's
      // image as the same sort of entity.
      return relation.mirror.has_value() && relation.first.index() == relation.second.index();
  }
  return false;
}

// What brings one side into the relation, the other held.
std::optional<Correction> CorrectionOf(const KxRelation& relation, bool moveSecond) {
  // Must precede the rest, since TargetDirection and StepOfSecond dereference lines and the mirror
  // on the strength of this test.
  if (!IsJudged(relation))
    return std::nullopt;
  const KxRelationEntity& fixed = moveSecond ? relation.first : relation.second;
  const KxRelationEntity& moving = moveSecond ? relation.second : relation.first;

  Correction correction;
  KxRelation turned = relation;
  KxRelation mirrored = relation;
  if (!moveSecond && relation.kind == KxRelationKind::kSymmetry) {
    // The first is the image of the second as much as the other way round.
    std::swap(mirrored.first, mirrored.second);
  }
  const KxRelation& asked = moveSecond ? relation : mirrored;
  const std::optional<ZmGeVector3d> own = DirectionOf(moving);
  if (own) {
    const std::optional<ZmGeVector3d> target = TargetDirection(asked, fixed, moving);
    if (!target)
      return std::nullopt;
    const Correction turn = TurnBetween(*own, *target);
    correction.axis = turn.axis;
    correction.angle = turn.angle;
    // Turning about the moving side's own anchor leaves that anchor in place, so the step can
    // still be measured between the original anchors.
    const ZmGeMatrix3d rotation = ZmGeMatrix3d::rotation(turn.angle, turn.axis, AnchorOf(moving));
    (moveSecond ? turned.second : turned.first) = KxMoveEntity(moving, rotation);
  }
  // StepOfSecond always moves the second side, so for a symmetry the sides change places and the
  // moving one gets its step directly.
  if (!moveSecond && relation.kind == KxRelationKind::kSymmetry) {
    std::swap(turned.first, turned.second);
  }
  const std::optional<ZmGeVector3d> step = StepOfSecond(turned, turned.first, turned.second);
  if (!step)
    return std::nullopt;
  // For the other kinds only the offset between the sides counts, so moving the first by the
  // opposite step has the same effect: (0,0,3) for the second becomes (0,0,-3) for the first.
  const bool stepIsOfSecond = moveSecond || relation.kind == KxRelationKind::kSymmetry;
  correction.step = stepIsOfSecond ? *step : -*step;
  return correction;
}

}  // namespace

ZmGeMatrix3d KxSmallestTurn(const ZmGeVector3d& from, const ZmGeVector3d& to,
                            const ZmGePoint3d& pivot) {
  // Both vectors need unit length, as TurnBetween expects; the pivot is the point that stays put.
  const Correction turn = TurnBetween(from, to);
  return ZmGeMatrix3d::rotation(turn.angle, turn.axis, pivot);
}

// Anchors move as points, while normals and directions move as vectors and are brought back to
// unit length, on which the formulas above depend. A line's radius is carried over unchanged, so
// the motion is expected not to scale.
KxRelationEntity KxMoveEntity(const KxRelationEntity& entity, const ZmGeMatrix3d& motion) {
  KxRelationEntity moved = entity;
  std::visit(
      [&](auto& each) {
        each.anchor = motion * each.anchor;
        if constexpr (requires { each.normal; })
          each.normal = (motion * each.normal).normalized();
        if constexpr (requires { each.direction; })
          each.direction = (motion * each.direction).normalized();
      },
      moved);
  return moved;
}

std::optional<bool> KxRelationHolds(const KxRelation& relation) {
  const std::optional<Correction> correction = CorrectionOf(relation, true);
  if (!correction)
    return std::nullopt;
  // One tolerance serves both the angle in radians and the length of the step.
  return correction->angle <= kRelationTolerance && correction->step.length() <= kRelationTolerance;
}

std::optional<ZmGeMatrix3d> KxLeastMotion(const KxRelation& relation, bool moveSecond) {
  const std::optional<Correction> correction = CorrectionOf(relation, moveSecond);
  if (!correction)
    return std::nullopt;
  const ZmGePoint3d& anchor = AnchorOf(moveSecond ? relation.second : relation.first);
  // The product applies the rotation first and the translation second, about the same anchor that
  // CorrectionOf used; the reverse order would swing the step as well.
  const ZmGeMatrix3d motion = ZmGeMatrix3d::translation(correction->step) *
                              ZmGeMatrix3d::rotation(correction->angle, correction->axis, anchor);
  // A value that no placement satisfies, as an angle beyond a half turn, asks for no motion.
  KxRelation moved = relation;
  KxRelationEntity& side = moveSecond ? moved.second : moved.first;
  side = KxMoveEntity(side, motion);
  // Comparing with true also turns away an empty answer, not just a false one.
  if (KxRelationHolds(moved) != true)
    return std::nullopt;
  return motion;
}

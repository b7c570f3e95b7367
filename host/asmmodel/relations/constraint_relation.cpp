/*
 * Reads an assembly constraint as a plain geometric relation of entities, value and flag, and
 * moves an occurrence when that relation does not hold. KxMoveToSatisfy gets the relation from
 * KxRelationOf, picks an occurrence that IsFreeFor allows, and applies the motion from
 * KxLeastMotion to its transform. Suppressed relations neither move anything nor hold an
 * occurrence in place.
 */
#include "asmmodel/relations/constraint_relation.h"

#include <algorithm>

#include "asmmodel/relations/entities.h"
#include "compmodel/component_pattern.h"

namespace {

// Kinds without a counterpart give no relation, and so KxMoveToSatisfy leaves their occurrences
// alone.
std::optional<KxRelationKind> RelationKindOf(RDxAssyConstraintKind kind) {
  switch (kind) {
    case RDxAssyConstraintKind::kMate:
      return KxRelationKind::kMate;
    case RDxAssyConstraintKind::kFlush:
      return KxRelationKind::kFlush;
    case RDxAssyConstraintKind::kAngle:
      return KxRelationKind::kAngle;
    case RDxAssyConstraintKind::kInsert:
      return KxRelationKind::kInsert;
    case RDxAssyConstraintKind::kTangent:
      return KxRelationKind::kTangent;
    case RDxAssyConstraintKind::kSymmetry:
      return KxRelationKind::kSymmetry;
    default:
      return std::nullopt;
  }
}

// An occurrence that a relation may move: one of the assembly's own, not grounded, on which no
// other unsuppressed relation acts.
bool IsFreeFor(const RDxComponentInstance* instance, const RDxAssyConstraint& constraint) {
  if (!instance || instance->IsDeleted() || instance->IsGrounded())
    return false;
  // A pattern places its copies.
  if (std::ranges::any_of(instance->Dependencies(), [](const RDxNode* input) {
        return KxIsA<RDxComponentPatternElement>(input);
      }))
    return false;
  // The constraint itself is among the successors of the occurrence and must be passed over, or no
  // occurrence would ever be free for it.
  for (const RDxAssyConstraint* other :
       RDxFragment::GetImmediateKindOfSuccessors<RDxAssyConstraint>(*instance)) {
    if (other != &constraint && other->IsUnsuppressed())
      return false;
  }
  return true;
}

}  // namespace

// Counts relations, not free directions: with three constraints of which one is suppressed, the
// result is 2.
int KxRelationsActingOn(const RDxComponentInstance& instance) {
  int count = 0;
  for (const RDxAssyConstraint* relation :
       RDxFragment::GetImmediateKindOfSuccessors<RDxAssyConstraint>(instance)) {
    count += relation->IsUnsuppressed() ? 1 : 0;
  }
  return count;
}

// RelationKindOf knows none of these three, so KxRelationOf gives nothing for them.
bool KxIsMotionKind(RDxAssyConstraintKind kind) {
  return kind == RDxAssyConstraintKind::kRotateRotate ||
         kind == RDxAssyConstraintKind::kRotateTranslate ||
         kind == RDxAssyConstraintKind::kTranslateTranslate;
}

// Gives nothing unless the kind is known and both operands convert to entities. A caller that gets
// a relation may therefore use operands 0 and 1 without a null test.
std::optional<KxRelation> KxRelationOf(const RDxAssyConstraint& constraint) {
  const std::optional<KxRelationKind> kind = RelationKindOf(constraint.GetKind());
  const RDxAssyConstraintOperand* first = constraint.GetOperand(0);
  const RDxAssyConstraintOperand* second = constraint.GetOperand(1);
  if (!kind || !first || !second)
    return std::nullopt;
  const std::optional<KxRelationEntity> one = KxRelationEntityOf(first->entity);
  const std::optional<KxRelationEntity> two = KxRelationEntityOf(second->entity);
  if (!one || !two)
    return std::nullopt;

  KxRelation relation{.kind = *kind, .first = *one, .second = *two, .mirror = std::nullopt};
  // A constraint without a value parameter leaves the relation's value at its default.
  if (const RDxReal* value = constraint.GetValue())
    relation.value = value->GetValue();
  // The host keeps a tangent's flag inverted: on means outside.
  relation.flag = *kind == KxRelationKind::kTangent ? !constraint.GetConstraintFlag(0)
                  : *kind == KxRelationKind::kInsert
                      ? constraint.GetConstraintFlag(RDxAssyConstraint::kInsertFlag)
                      : constraint.GetConstraintFlag(0);
  // Symmetry needs a third operand, and it must be a plane; with any other entity there the whole
  // relation is given up.
  if (*kind == KxRelationKind::kSymmetry) {
    const RDxAssyConstraintOperand* third = constraint.GetOperand(2);
    const std::optional<KxRelationEntity> mirror =
        third ? KxRelationEntityOf(third->entity) : std::nullopt;
    if (!mirror || !std::holds_alternative<KxRelationPlane>(*mirror))
      return std::nullopt;
    relation.mirror = std::get<KxRelationPlane>(*mirror);
  }
  return relation;
}

void KxMoveToSatisfy(const RDxAssyConstraint& constraint) {
  if (constraint.IsSuppressed())
    return;
  const std::optional<KxRelation> relation = KxRelationOf(constraint);
  // Only an answer equal to false goes on, so a relation that already holds moves nothing.
  if (!relation || KxRelationHolds(*relation) != false)
    return;
  RDxComponentInstance* first = constraint.GetOperand(0)->GetInst();
  RDxComponentInstance* second = constraint.GetOperand(1)->GetInst();
  // Moving one occurrence carries both of its entities along and can't change how they lie to each
  // other. Two null instances end here too.
  if (first == second)
    return;
  // The second occurrence is preferred; the first moves only if the second is not free, for
  // example because it is grounded.
  const bool moveSecond = IsFreeFor(second, constraint);
  if (!moveSecond && !IsFreeFor(first, constraint))
    return;
  const std::optional<ZmGeMatrix3d> motion = KxLeastMotion(*relation, moveSecond);
  if (!motion)
    return;
  RDxComponentInstance* moved = moveSecond ? second : first;
  // The motion is the left factor, so it adds to the present placement instead of replacing it;
  // the order of the product matters.
  moved->SetTransform(*motion * moved->GetTransform());
}

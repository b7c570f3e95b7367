/*
 * Keeps the relations between occurrences of an assembly as nodes that depend on what they relate,
 * and answers for their type, their values and whether they hold. A constraint takes its
 * dependencies from its operands, so the loss of an occurrence reaches it through OnInputDeleted.
 * A composite depends on its members and on their occurrences, and a member finds its composite by
 * walking back along that dependency. Each constraint judges its own relation, and the composite
 * combines those verdicts unless it has a reported state.
 */
#include "asmmodel/constraints.h"

#include <algorithm>

#include "asmmodel/joints.h"
#include "asmmodel/relations/constraint_relation.h"
#include "dsgmodel/component_instance.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxAssyConstraintLimits);
RSE_DEFINE_OBJECT(RDxAssyConstraint);
RSE_DEFINE_OBJECT(RDxCompositeAssyConstraint);

namespace {

// Indexed by the numeric value of the kind, as is the table of type codes below, so the entries of
// both must stay in the order of the enumeration.
constexpr LONG kObjectTypes[] = {
    0x6000700, 0x6000800, 0x6000900, 0x6000A00, 0x6000B00, 0x6000C00,
    0x6000D00, 0x6000E00, 0x6000F00, 0x6002800, 0x600AE00,
};

// The type code of each kind: the angle is 3; none is 11, which marks what clients do not list.
constexpr int kConstraintTypeCodes[] = {3, 4, 5, 1, 6, 2, 7, 8, 9, 10, 12};

// What a constraint depends on for one of its sides: the occurrence that the entity lies in, or
// the assembly's own node.
RDxNode* InputOf(const RDxAssyConstraintOperand& operand) {
  if (RDxComponentInstance* instance = operand.GetInst())
    return instance;
  // An operand without a path stands for its stored object, if that is a node; one whose path
  // leads through no occurrence gives null.
  return operand.entity.Path().IsNull() ? KxMetaCast<RDxNode>(operand.entity.StoredObject())
                                        : nullptr;
}

std::vector<RDxNode*> InputsOf(const std::vector<RDxAssyConstraintOperand>& operands) {
  std::vector<RDxNode*> inputs;
  for (const RDxAssyConstraintOperand& operand : operands) {
    // One entry for each operand, nulls included; an occurrence that two operands share appears
    // twice.
    inputs.push_back(InputOf(operand));
  }
  return inputs;
}

}  // namespace

LONG RDxAssyObjectTypeOf(RDxAssyConstraintKind kind) {
  return kObjectTypes[static_cast<std::size_t>(kind)];
}

RDxComponentInstance* RDxAssyConstraintOperand::GetInst() const {
  const RDxOccurrencePath path = GetParticipatingOcc();
  // Only the first instance counts: for a path through A and then B, the constraint depends on A.
  return path.IsEmpty() ? nullptr : path.GetInstances().front().get();
}

RDxOccurrencePath RDxAssyConstraintOperand::GetParticipatingOcc() const {
  return entity.Path().IsNull() ? RDxOccurrencePath() : RDxOccurrenceUtil::GetPath(entity.Path());
}

RDxAssyConstraint::RDxAssyConstraint(RDxAssyConstraintKind kind,
                                     std::vector<RDxAssyConstraintOperand> operands, RDxReal* value)
    : kind_(this, kind), operands_(this, std::move(operands)), value_(this, value) {
  // Read from the field, since the parameter has already been moved from.
  for (RDxNode* input : InputsOf(*operands_)) {
    AddDependency(input);
  }
}

RDxLossResponse RDxAssyConstraint::OnInputDeleted(const RDxNode& input) const {
  // A constraint cannot outlive an occurrence it relates, but the loss of another input, such as
  // the assembly's own node, leaves it in place.
  return KxIsA<RDxComponentInstance>(&input) ? RDxLossResponse::kDeleteToo
                                             : RDxLossResponse::kCarryOn;
}

int RDxAssyConstraint::GetConstraintTypeCode() const {
  return kConstraintTypeCodes[static_cast<std::size_t>(*kind_)];
}

const RDxAssyConstraintOperand* RDxAssyConstraint::GetOperand(std::size_t index) const {
  return index < operands_->size() ? &(*operands_)[index] : nullptr;
}

std::vector<RDxAssyConstraintModifier> RDxAssyConstraint::GetModifiers(RDxModifierType type,
                                                                       int subType) const {
  std::vector<RDxAssyConstraintModifier> found;
  // A joint's positions, which its drives move, are its limit-type values of sub types 3 and 6.
  if (const auto* joint = KxMetaCast<RDxAssyJoint>(this)) {
    // Any sub type but 3 picks the linear position here; the test below then lets only 3 and 6
    // through.
    const RDxJointValue value =
        subType == 3 ? RDxJointValue::kAngularPosition : RDxJointValue::kLinearPosition;
    if (type == RDxModifierType::kLimit && (subType == 3 || subType == 6) && joint->GetValue(value))
      found.push_back({type, subType, joint->GetValue(value)});
    return found;
  }
  // The constraint's own value answers to sub type 0, under its own type and under kLimit alike.
  // An angle asked for kLimit and 0 returns its value still marked kAngle.
  if (subType == 0 && value_) {
    const RDxModifierType own = RDxAssyValueTypeOf(*kind_);
    if (own == type || type == RDxModifierType::kLimit) {
      found.push_back({own, 0, value_});
    }
  }
  // Sub type 1 is the lower bound and 2 the upper, so one call finds at most one of them.
  if (type == RDxModifierType::kLimit && limits_) {
    if (RDxReal* lower = limits_->GetLower(); lower && subType == 1)
      found.push_back({type, 1, lower});
    if (RDxReal* upper = limits_->GetUpper(); upper && subType == 2)
      found.push_back({type, 2, upper});
  }
  return found;
}

void RDxAssyConstraint::Redefine(RDxAssyConstraintKind kind,
                                 std::vector<RDxAssyConstraintOperand> operands, RDxReal* value) {
  // Must come first: the old inputs are read from operands_ before it is overwritten, and the new
  // ones from the parameter before it is moved away.
  ReplaceDependencies(InputsOf(*operands_), InputsOf(operands));
  kind_.Set(kind);
  operands_.Set(std::move(operands));
  value_.Set(value);
  Touch();
}

bool RDxAssyConstraint::IsLayoutConstraint() const {
  const RDxCompositeAssyConstraint* composite = GetComposite();
  return composite && composite->IsLayoutConstraint();
}

RDxCompositeAssyConstraint* RDxAssyConstraint::GetComposite() const {
  // Works because a composite adds a dependency on each member when it is built; deleted
  // composites are passed over.
  for (RDxNode* dependent : Dependents()) {
    if (auto* composite = KxMetaCast<RDxCompositeAssyConstraint>(dependent);
        composite && !composite->IsDeleted())
      return composite;
  }
  return nullptr;
}

int RDxAssyConstraint::GetState() const {
  const std::optional<KxRelation> relation = KxRelationOf(*this);
  // No verdict comes either from a constraint that yields no relation or from a relation that
  // cannot be judged. Motion kinds then count as holding, 0, and others give 7; a relation judged
  // broken gives 1.
  const std::optional<bool> holds = relation ? KxRelationHolds(*relation) : std::nullopt;
  if (!holds) {
    return KxIsMotionKind(*kind_) ? 0 : 7;
  }
  return *holds ? 0 : 1;
}

RDxModifierType RDxAssyValueTypeOf(RDxAssyConstraintKind kind) {
  switch (kind) {
    case RDxAssyConstraintKind::kAngle:
      return RDxModifierType::kAngle;
    case RDxAssyConstraintKind::kRotateRotate:
    case RDxAssyConstraintKind::kRotateTranslate:
    case RDxAssyConstraintKind::kTranslateTranslate:
      return RDxModifierType::kLimit;
    default:
      return RDxModifierType::kOffset;
  }
}

std::vector<RDxAssyConstraint*> RDxAssyConstraintsOf(const RDxFragment& assembly) {
  return assembly.GetNodes().Items<RDxAssyConstraint>();
}

std::vector<RDxCompositeAssyConstraint*> RDxCompositeAssyConstraintsOf(
    const RDxFragment& assembly) {
  return assembly.GetNodes().Items<RDxCompositeAssyConstraint>();
}

RDxCompositeAssyConstraint::RDxCompositeAssyConstraint(
    const std::vector<RDxAssyConstraint*>& members, bool layout)
    : members_(this, {members.begin(), members.end()}), layout_(this, layout) {
  for (RDxAssyConstraint* member : members) {
    AddDependency(member);
    // Depending on the members' occurrences too lets the composite itself hear of a lost
    // occurrence, and not only of a lost member, which it survives.
    for (const RDxAssyConstraintOperand& operand : member->GetOperands()) {
      AddDependency(operand.GetInst());
    }
  }
}

// It goes whole with an occurrence that its members relate, as they do.
RDxLossResponse RDxCompositeAssyConstraint::OnInputDeleted(const RDxNode& input) const {
  return KxIsA<RDxComponentInstance>(&input) ? RDxLossResponse::kDeleteToo
                                             : RDxLossResponse::kCarryOn;
}

std::vector<RDxAssyConstraint*> RDxCompositeAssyConstraint::GetMemberConstraints() const {
  std::vector<RDxAssyConstraint*> members;
  for (RDxNode* member : *members_) {
    // Deleted members stay in the stored list and are filtered out here. The cast relies on the
    // list being filled from constraints, as the constructor does.
    if (!member->IsDeleted())
      members.push_back(static_cast<RDxAssyConstraint*>(member));
  }
  return members;
}

RDxNodes RDxCompositeAssyConstraint::GetOwnedNodes() const {
  const std::vector<RDxAssyConstraint*> members = GetMemberConstraints();
  return {members.begin(), members.end()};
}

int RDxCompositeAssyConstraint::GetState() const {
  // A reported state wins over whatever the members say.
  if (*reportedState_)
    return **reportedState_;
  int state = 0;
  for (const RDxAssyConstraint* member : GetMemberConstraints()) {
    const int judged = member->GetState();
    // A broken member decides at once; otherwise the last nonzero state stands. Members at 0, 7, 0
    // give 7, members at 7, 1 give 1, and no members give 0.
    if (judged == 1)
      return 1;
    if (judged != 0)
      state = judged;
  }
  return state;
}

/*
 * Grades whether the things that a constraint, joint, pattern or body-modifying feature rests on
 * are still well, unwell or gone. A single object is graded by resolving its path and then looking
 * at its model entity or its stored node. The overloads for whole relations start from kWell and
 * combine the grades of what they refer to, mostly through KxWorse.
 */
#include "asmmodel/relations/standing.h"

#include "asmmodel/constraints.h"
#include "asmmodel/features/body_modifying.h"
#include "asmmodel/joints.h"
#include "asmmodel/mirror_data.h"
#include "compmodel/component_pattern.h"
#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/occurrence_path.h"
#include "dsgmodel/part.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"
#include "paramcore/node.h"

namespace {

KxStanding StandingOfEntity(const MIxENTITY& entity) {
  const RDxBody* body = entity.Body();
  // The body is checked before the entity itself, so an entity that no longer resolves on a
  // suppressed or ailing body counts as unwell, and as gone only when the body is in order.
  if (!body || body->IsDeleted() || !RSe::DatabaseOf(body))
    return KxStanding::kGone;
  if (!body->IsPresent() || !body->IsHealthy())
    return KxStanding::kUnwell;
  return entity ? KxStanding::kWell : KxStanding::kGone;
}

KxStanding StandingOfNode(const RSeIDed* stored) {
  if (!stored || stored->IsDeleted() || !RSe::DatabaseOf(stored))
    return KxStanding::kGone;
  const auto* node = KxMetaCast<RDxNode>(stored);
  // Health and suppression are asked only of objects that are RDxNode; any other live object
  // counts as well.
  if (node && (!node->IsHealthy() || !node->IsUnsuppressed()))
    return KxStanding::kUnwell;
  return KxStanding::kWell;
}

}  // namespace

KxStanding KxStandingOf(const FBxPathedObject& object) {
  // An unset reference counts as well, which lets the callers below pass optional references
  // without testing them.
  if (object.IsNull())
    return KxStanding::kWell;
  ZmGeMatrix3d transform;
  // Without a resolvable path the object has no place in the assembly, whatever its own state.
  if (FAILED(RDxOccurrenceUtil::GetNetTransform(object.Path(), transform)))
    return KxStanding::kGone;
  if (const MIxFBxObject* entity = object.Object()->MIxObj())
    return StandingOfEntity(entity->Entity());
  return StandingOfNode(object.StoredObject());
}

KxStanding KxStandingOf(const RDxAssyConstraint& relation) {
  KxStanding standing = KxStanding::kWell;
  // A joint is judged by the references of its two origins alone and returns before the general
  // operands are read.
  if (const auto* joint = KxMetaCast<RDxAssyJoint>(&relation)) {
    for (const int index : {0, 1}) {
      const RDxJointOrigin& origin = joint->GetOrigin(index);
      for (const FBxPathedObject* object :
           {&origin.geometry, &origin.alignment, &origin.firstReference, &origin.secondReference})
        standing = KxWorse(standing, KxStandingOf(*object));
    }
    return standing;
  }
  for (const RDxAssyConstraintOperand& operand : relation.GetOperands())
    standing = KxWorse(standing, KxStandingOf(operand.entity));
  return standing;
}

KxStanding KxStandingOf(const RDxComponentPattern& pattern) {
  const RDxComponentPatternData& data = pattern.GetData();
  KxStanding standing = KxStanding::kWell;
  for (const FBxPathedObject* object :
       {&data.column.entity, &data.row.entity, &data.basePoint, &data.associatedFeature})
    standing = KxWorse(standing, KxStandingOf(*object));
  if (const auto* mirror = KxMetaCast<RDxMirrorComponentPattern>(&pattern))
    standing = KxWorse(standing, KxStandingOf(mirror->GetRecord().plane));
  for (const RDxComponentInstance* parent : pattern.GetParents()) {
    // A parent instance that has lost its component makes the pattern gone, whatever the
    // references gave.
    if (!parent->GetComponent())
      standing = KxStanding::kGone;
  }
  return standing;
}

KxStanding KxStandingOf(const RDxBodyModifyingFeature& feature) {
  KxStanding standing = KxStanding::kWell;
  for (const RDxBodyOverrider* participant : feature.GetAffectedParticipants()) {
    const RDxComponentInstance* target = participant->GetTarget();
    if (!target) {
      // A participant without a target is held against the feature only if its passive path is
      // closed; otherwise it is passed over.
      if (participant->GetPassivePath().IsClosed())
        standing = KxStanding::kGone;
      continue;
    }
    const auto* part = KxMetaCast<RDxPart>(target->GetComponent());
    // A target whose component is not a part offers no bodies to modify and counts as gone.
    if (!part) {
      standing = KxStanding::kGone;
      continue;
    }
    for (const RDxBody* body : part->GetSolidBodies()) {
      // Bodies that are not present are skipped, so only a present but unhealthy one lowers the
      // grade.
      if (body->IsPresent() && !body->IsHealthy())
        standing = KxWorse(standing, KxStanding::kUnwell);
    }
  }
  return standing;
}

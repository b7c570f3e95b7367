/*
 * Reads and changes how one placed instance stands in its assembly, and counts the joints at work
 * on it.
 */
#include "asmmodel/occurrence_placement.h"

#include "asmmodel/joints.h"
#include "paramcore/fragment.h"

bool KxIsOccurrenceGrounded(const RDxComponentInstance& instance) {
  return instance.IsGrounded();
}

void KxSetOccurrenceGrounded(RDxComponentInstance& instance, bool grounded) {
  instance.SetGrounded(grounded);
}

void KxMoveOccurrence(RDxComponentInstance& instance, const ZmGeMatrix3d& motion) {
  instance.SetTransform(motion * instance.GetTransform());
}

// A joint that names the instance on both of its sides counts once, and a suppressed one not at
// all.
int KxRelationsActingOn(const RDxComponentInstance& instance) {
  int count = 0;
  for (const RDxAssyJoint* joint : RDxJointUtil::GetJoints(*instance.GetFragment())) {
    const bool acts = joint->GetInstance(0) == &instance || joint->GetInstance(1) == &instance;
    count += acts && joint->IsUnsuppressed() ? 1 : 0;
  }
  return count;
}

#include "apikit/early_return.h"
#include "asmmodel/joints.h"
#include "asmmodel/joints/frames.h"
#include "asmmodel/occurrence_placement.h"
#include "dsgmodel/occurrence_path.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxAssyJoint);

RDxAssyJoint::RDxAssyJoint(RDxJointKind kind) : kind_(this, kind) {}

bool RDxAssyJoint::IsSupportLinearPosition() const {
  return GetKind() == RDxJointKind::kSlider || GetKind() == RDxJointKind::kCylindrical;
}

bool RDxAssyJoint::IsSupportRotationPosition() const {
  return GetKind() == RDxJointKind::kRotational || GetKind() == RDxJointKind::kCylindrical;
}

bool RDxAssyJoint::HasSeparation() const {
  return GetKind() != RDxJointKind::kBall && GetKind() != RDxJointKind::kCylindrical;
}

void RDxAssyJoint::SetOrigin(int index, RDxJointOrigin origin) {
  origins_[index].Set(std::move(origin));
  Touch();
}

RDxComponentInstance* RDxAssyJoint::GetInstance(int index) const {
  return RDxOccurrenceUtil::GetInstance(
      RDxOccurrenceUtil::GetPath(GetOrigin(index).geometry.Path()));
}

void RDxAssyJoint::SetValue(RDxJointValue value, RDxReal* parameter) {
  values_[static_cast<int>(value)].Set(parameter);
}

void RDxAssyJoint::SetJointOriginFlipped(bool flipped) {
  originFlipped_.Set(flipped);
}

void RDxAssyJoint::SetJointAlignmentFlipped(bool flipped) {
  alignmentFlipped_.Set(flipped);
}

namespace {

// The motion that would make the joint hold, with the second occurrence moving.
HRESULT MotionToHold(const RDxAssyJoint& joint, ZmGeMatrix3d& motion) {
  KxFrame first;
  KxFrame second;
  KX_TRY(KxJointFrameOf(joint, 0, first));
  KX_TRY(KxJointFrameOf(joint, 1, second));
  return KxJointMotion(joint, first, second, motion);
}

// Whether the joint alone acts on the occurrence of its origin `index`, which is of the first
// level and not grounded, so that moving it can be proved to satisfy the joint.
RDxComponentInstance* MovableInstance(const RDxAssyJoint& joint, int index) {
  const RDxOccurrencePath path = RDxOccurrenceUtil::GetPath(joint.GetOrigin(index).geometry.Path());
  RDxComponentInstance* instance = RDxOccurrenceUtil::GetInstance(path);
  if (!instance || path.GetInstances().size() != 1 || KxIsOccurrenceGrounded(*instance))
    return nullptr;
  return KxRelationsActingOn(*instance) == 1 ? instance : nullptr;
}

}  // namespace

RDxAssyJoint::State RDxAssyJoint::GetJointState() const {
  ZmGeMatrix3d motion;
  if (FAILED(MotionToHold(*this, motion)))
    return State::kNotJudged;
  return KxIsStill(motion) ? State::kHolds : State::kDoesNotHold;
}

HRESULT RDxAssyJoint::Compute() {
  ZmGeMatrix3d motion;
  if (FAILED(MotionToHold(*this, motion)) || KxIsStill(motion))
    return S_OK;
  if (RDxComponentInstance* second = MovableInstance(*this, 1)) {
    KxMoveOccurrence(*second, motion);
  } else if (RDxComponentInstance* first = MovableInstance(*this, 0)) {
    KxMoveOccurrence(*first, motion.inverse());
  }
  return S_OK;
}

std::vector<RDxAssyJoint*> RDxJointUtil::GetJoints(const RDxFragment& root) {
  return root.GetNodes().Items<RDxAssyJoint>();
}

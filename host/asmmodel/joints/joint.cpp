#include "apikit/early_return.h"
#include "asmmodel/joints.h"
#include "asmmodel/joints/frames.h"
#include "asmmodel/relations/constraint_relation.h"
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
  // It depends on the occurrences that it relates, as every relation does, so that an
  // occurrence's dependents name the relations acting on it.
  RDxComponentInstance* former = GetInstance(index);
  origins_[index].Set(std::move(origin));
  AddDependency(GetInstance(index));
  RemoveDependency(former);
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
  if (!instance || path.GetInstances().size() != 1 || instance->IsGrounded())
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

std::vector<ZmGeMatrix3d> RDxAssyJoint::CurrentPlacements() const {
  std::vector<ZmGeMatrix3d> placements;
  for (int index = 0; index < 2; ++index) {
    const RDxComponentInstance* instance = GetInstance(index);
    placements.push_back(instance ? instance->GetTransform() : ZmGeMatrix3d());
  }
  return placements;
}

HRESULT RDxAssyJoint::Compute() {
  // Only an edit of the joint itself or of its values moves an occurrence; after a move of an
  // occurrence the joint is judged as it stands.
  const bool occurrenceMoved = !placements_->empty() && *placements_ != CurrentPlacements();
  ZmGeMatrix3d motion;
  if (!occurrenceMoved && SUCCEEDED(MotionToHold(*this, motion)) && !KxIsStill(motion)) {
    if (RDxComponentInstance* second = MovableInstance(*this, 1)) {
      second->SetTransform(motion * second->GetTransform());
    } else if (RDxComponentInstance* first = MovableInstance(*this, 0)) {
      first->SetTransform(motion.inverse() * first->GetTransform());
    }
  }
  placements_.Set(CurrentPlacements());
  return S_OK;
}

std::vector<RDxAssyJoint*> RDxJointUtil::GetJoints(const RDxFragment& root) {
  return root.GetNodes().Items<RDxAssyJoint>();
}

/*
 * Places a user coordinate system by three offsets and three angles, measured from a start frame
 * that anchor points may define. SetOffset splits a matrix into these six parameters, and Compute
 * reads them back, builds the matrix and hands it to the system. TurnBy and AnglesOf must agree on
 * the order of turns.
 */
#include "dsgmodel/work/ucs_offset_placement.h"

#include <cmath>

#include "apikit/early_return.h"
#include "dsgmodel/work/ucs.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxUCSPlacement);
RSE_DEFINE_OBJECT(RDxUCSOffsetPlacement);

namespace {

// Clients' matrices carry the rounding of their own arithmetic.
constexpr ZmGeTol kRigidTolerance(1e-6, 1e-6);

ZmGeMatrix3d TurnBy(const ZmGeVector3d& angles) {
  // The rightmost factor acts first: about X, then Y, then Z, all about fixed axes.
  return ZmGeMatrix3d::rotation(angles.z, ZmGeVector3d::kZAxis) *
         ZmGeMatrix3d::rotation(angles.y, ZmGeVector3d::kYAxis) *
         ZmGeMatrix3d::rotation(angles.x, ZmGeVector3d::kXAxis);
}

// The turn about X is whatever the other two leave, which also holds where those are not unique.
ZmGeVector3d AnglesOf(const ZmGeMatrix3d& motion) {
  const ZmGeVector3d& x = motion.xAxis();
  // The turn about X leaves the X axis alone, so its image gives the other two angles. An image of
  // (0,1,0) means 0 about Y and a quarter turn about Z.
  ZmGeVector3d angles(0, std::atan2(0 - x.z, std::hypot(x.x, x.y)), std::atan2(x.y, x.x));
  // The X angle is still 0 here, so this undoes just the Y and Z turns.
  const ZmGeVector3d y = TurnBy(angles).inverse() * motion.yAxis();
  angles.x = std::atan2(y.z, y.y);
  return angles;
}

ZmGeVector3d ValuesOf(const RDxUCSOffsetPlacement::Parameters& parameters) {
  return {parameters[0]->GetValue(), parameters[1]->GetValue(), parameters[2]->GetValue()};
}

}  // namespace

RDxUCS* RDxUCSPlacement::GetUCS() const {
  return RDxFragment::GetImmediateKindOfSuccessor<RDxUCS>(*this);
}

RDxUCSOffsetPlacement::RDxUCSOffsetPlacement(const Parameters& offsets, const Parameters& angles)
    : offsets_(offsets), angles_(angles) {
  for (const Parameters& parameters : {offsets, angles}) {
    for (RDxReal* parameter : parameters) {
      AddDependency(parameter);
    }
  }
}

void RDxUCSOffsetPlacement::SetAnchors(RDxPoint3* origin, RDxPoint3* anchorX, RDxPoint3* anchorY) {
  origin_.Set(origin);
  anchorX_.Set(anchorX);
  anchorY_.Set(anchorY);
  Touch();
}

HRESULT RDxUCSOffsetPlacement::SetOffset(const ZmGeMatrix3d& motion) {
  const ZmGeVector3d angles = AnglesOf(motion);
  // Angles can express nothing but a rotation, so a scaled, sheared or mirrored matrix shows up as
  // axes that differ from the rebuilt ones.
  const ZmGeMatrix3d turn = TurnBy(angles);
  for (int axis = 0; axis < std::ssize(offsets_); ++axis) {
    KX_REQUIRE(turn.axis(axis).isEqualTo(motion.axis(axis), kRigidTolerance), E_INVALIDARG);
    KX_TRY(offsets_[axis]->SetValue(motion.origin()[axis]));
    KX_TRY(angles_[axis]->SetValue(angles[axis]));
  }
  return S_OK;
}

HRESULT RDxUCSOffsetPlacement::Compute() {
  ZmGePlane start;
  // With an origin set, both other anchors must be set too, as they are read without a check.
  if (GetOrigin()) {
    const ZmGePoint3d& origin = origin_->GetPoint();
    const ZmGeVector3d x = anchorX_->GetPoint() - origin;
    const ZmGeVector3d y = anchorY_->GetPoint() - origin;
    KX_REQUIRE(x.isDirection() && y.isDirection() && !x.isParallelTo(y), E_INVALIDARG);
    start = ZmGePlane(origin, x, y);
  }
  if (RDxUCS* system = GetUCS()) {
    // The turn acts first, then the offset along the start axes. From (10,0,0) with the start X
    // along world Y, an offset of (5,0,0) puts the origin at (10,5,0).
    system->SetTransform(start.planeToWorld() * ZmGeMatrix3d::translation(ValuesOf(offsets_)) *
                         TurnBy(ValuesOf(angles_)));
  }
  return S_OK;
}

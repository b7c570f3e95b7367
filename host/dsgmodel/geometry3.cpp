#include "dsgmodel/geometry3.h"

#include "dsgmodel/feature_util.h"

namespace {

constexpr LONG kWorkPlaneTypeCode = 0x5000600;
constexpr LONG kWorkAxisTypeCode = 0x5001400;
constexpr LONG kWorkPointTypeCode = 0x5001D00;

}  // namespace

RSE_DEFINE_OBJECT(RDxSketch3d);
RSE_DEFINE_OBJECT(RDxGeometry3);
RSE_DEFINE_OBJECT(RDxPoint3);
RSE_DEFINE_OBJECT(RDxVector3);
RSE_DEFINE_OBJECT(RDxCurve3);
RSE_DEFINE_OBJECT(RDxLine3);
RSE_DEFINE_OBJECT(RDxSurface);
RSE_DEFINE_OBJECT(RDxPlane);

bool RDxGeometry3::IsWorkPoint() const {
  return IsWorkFlagOn(RDxWorkFlag::kWork) && KxIsA<RDxPoint3>(this);
}

bool RDxGeometry3::IsWorkLine() const {
  return IsWorkFlagOn(RDxWorkFlag::kWork) && KxIsA<RDxLine3>(this);
}

bool RDxGeometry3::IsWorkPlane() const {
  return IsWorkFlagOn(RDxWorkFlag::kWork) && KxIsA<RDxPlane>(this);
}

bool RDxGeometry3::IsConsumed() const {
  return !RDxFeatureUtil::GetConsumerSet(*this).empty();
}

LONG RDxPoint3::GetTypeCode() const {
  return IsWorkGeometry() ? kWorkPointTypeCode : kGenericTypeCode;
}

LONG RDxLine3::GetTypeCode() const {
  return IsWorkGeometry() ? kWorkAxisTypeCode : kGenericTypeCode;
}

LONG RDxPlane::GetTypeCode() const {
  return IsWorkGeometry() ? kWorkPlaneTypeCode : kGenericTypeCode;
}

#include "dsgmodel/sketch3d/relations3.h"

#include "idl/sketch3d/constraints/codes.h"

RSE_DEFINE_OBJECT(RDxGround3);
RSE_DEFINE_OBJECT(RDxConcentric3);
RSE_DEFINE_OBJECT(RDxColinear3);
RSE_DEFINE_OBJECT(RDxPerpendicular3);
RSE_DEFINE_OBJECT(RDxEqual3);
RSE_DEFINE_OBJECT(RDxMidPoint3);
RSE_DEFINE_OBJECT(RDxSuppressSolveConstraint3);
RSE_DEFINE_OBJECT(RDxTangent3);
RSE_DEFINE_OBJECT(RDxCurvature3);

LONG RDxConcentric3::GetTypeCode() const {
  return kConcentricConstraint3DObject;
}

LONG RDxGround3::GetTypeCode() const {
  return kGroundConstraint3DObject;
}

LONG RDxColinear3::GetTypeCode() const {
  return kCollinearConstraint3DObject;
}

LONG RDxPerpendicular3::GetTypeCode() const {
  return kPerpendicularConstraint3DObject;
}

LONG RDxEqual3::GetTypeCode() const {
  return kEqualConstraint3DObject;
}

LONG RDxMidPoint3::GetTypeCode() const {
  return kMidpointConstraint3DObject;
}

RDxPoint3* RDxMidPoint3::GetPoint3() const {
  return GetGeometries().empty() ? nullptr : KxMetaCast<RDxPoint3>(GetGeometries()[0]);
}

RDxCurve3* RDxMidPoint3::GetCurve3() const {
  return GetGeometries().size() < 2 ? nullptr : KxMetaCast<RDxCurve3>(GetGeometries()[1]);
}

LONG RDxSuppressSolveConstraint3::GetTypeCode() const {
  return kCustomConstraint3DObject;
}

LONG RDxTangent3::GetTypeCode() const {
  return kTangentConstraint3DObject;
}

LONG RDxTangent3::GetEndCode(const RDxCurve3& curve) const {
  const RDxGeometries3& geometries = GetGeometries();
  if (geometries.size() != 2 || (geometries[0] != &curve && geometries[1] != &curve)) {
    return -1;
  }
  const auto* other =
      KxMetaCast<RDxCurve3>(geometries[0] == &curve ? geometries[1] : geometries[0]);
  const RDxPoint3* end = curve.GetEndPoint();
  const bool atEnd = other && end && (other->GetStartPoint() == end || other->GetEndPoint() == end);
  return atEnd ? 1 : 0;
}

void RDxTangent3::SetTangentScale(bool first, RDxReal* scale) {
  (first ? scale1_ : scale2_).Set(scale);
}

LONG RDxCurvature3::GetTypeCode() const {
  return kSmoothConstraint3DObject;
}

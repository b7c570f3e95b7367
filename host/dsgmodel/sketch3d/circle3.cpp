/*
 * Gives the type code of a 3D sketch circle and hands its caller a copy of the curve.
 */
#include "dsgmodel/sketch3d/circle3.h"

#include "idl/sketch3d/codes.h"

RSE_DEFINE_OBJECT(RDxSketchCircle3);

LONG RDxSketchCircle3::GetTypeCode() const {
  return GetSketch3d() ? kSketchCircle3DObject : RDxCircle3::GetTypeCode();
}

std::unique_ptr<ZmGeCurve3d> RDxSketchCircle3::AllocZmGeCurve3d() const {
  return std::make_unique<ZmGeCircArc3d>(*circle_);
}

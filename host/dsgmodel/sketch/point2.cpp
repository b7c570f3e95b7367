/*
 * Gives a sketch point its place in space and finds the curves that use it by filtering its
 * dependents.
 */
#include "dsgmodel/sketch/point2.h"

#include <algorithm>

#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/sketch.h"
#include "idl/sketch/codes.h"

RSE_DEFINE_OBJECT(RDxPoint2);
RSE_DEFINE_OBJECT(RDxPointAttribute);

LONG RDxPoint2::GetTypeCode() const {
  return kSketchPointObject;
}

// Lifts the flat position into space first, then applies the transform of the sketch.
ZmGePoint3d RDxPoint2::GetPosition3d() const {
  return GetPlanarSketch()->GetTransform()->GetTransform() * ZmGeLift(GetPosition());
}

// A curve may depend on the point without using it as one of its own, so each is asked.
std::vector<RDxCurve2*> RDxPoint2::GetCurveUses() const {
  std::vector<RDxCurve2*> curves = Dependents().Items<RDxCurve2>();
  std::erase_if(curves, [this](const RDxCurve2* curve) { return !curve->Uses(*this); });
  return curves;
}

// Narrows the curves that use the point to those centred on it.
std::vector<RDxCurve2*> RDxPoint2::GetCenterUses() const {
  std::vector<RDxCurve2*> curves = GetCurveUses();
  std::erase_if(curves, [this](const RDxCurve2* curve) { return curve->GetCenterPoint() != this; });
  return curves;
}

bool RDxPoint2::IsSplineHandleTip() const {
  return std::ranges::any_of(Dependents(), [this](const RDxNode* user) {
    const auto* handle = KxMetaCast<RDxHandle2>(user);
    return handle && handle->GetTangentPoint() == this;
  });
}

// Computes nothing, but fails for a coordinate that is infinite or not a number.
HRESULT RDxPoint2::Compute() {
  return GetPosition().isFinite() ? S_OK : E_INVALIDARG;
}

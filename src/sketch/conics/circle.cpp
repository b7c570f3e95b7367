/*
 * Serves the radius and area of a circle and changes the radius through the sketch service. A
 * circle's node is an RDxArc2, so both measures read it through RDxIArc2.
 */
#include "sketch/conics/circle.h"

#include "apikit/call_boundary.h"
#include "sketch/base/entity_input.h"
#include "sketchsvc/conic_operations.h"

HRESULT CKxSketchCircle::get_Radius(double* value) {
  return GetMeasure<RDxIArc2>(&RDxIArc2::GetRadius, value);
}

HRESULT CKxSketchCircle::put_Radius(double value) {
  KX_TRY(KxRequireSize(value, {}));
  RDxArc2* circle = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(circle, service));
  const HRESULT set = service->Conics().SetCircleRadius(*circle, value);
  // A failure that already has a reason keeps it, and so does exhausted memory its plain code.
  if (FAILED(set) && set != E_OUTOFMEMORY && KxFailureReason(set).empty())
    return KxFailBecause(set, L"the sketch cannot be brought up to date with that Radius");
  return set;
}

HRESULT CKxSketchCircle::get_Area(double* value) {
  return GetMeasure<RDxIArc2>(
      [](const RDxIArc2& circle) { return circle.GetRadius() * circle.GetRadius() * kPi; }, value);
}

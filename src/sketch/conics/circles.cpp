/*
 * Adds circles to a sketch by centre and radius or through three points. Both methods clear the
 * result, let BeginAddition read the points and supply the service, and wrap the new node as an
 * item of the collection.
 */
#include "sketch/conics/circles.h"

#include "sketchsvc/conic_operations.h"

HRESULT CKxSketchCircles::AddByCenterRadius(IDispatch* center, double radius,
                                            SketchCircle** result) {
  KX_CLEAR_OUT(result);
  // Checked ahead of BeginAddition, so that a bad radius is refused before an addition starts.
  KX_TRY(KxRequireSize(radius, L"radius"));
  KxSketchAddition add;
  KX_TRY(BeginAddition({{center, L"center"}}, add));

  RDxArc2* circle = nullptr;
  KX_TRY(add.service->Conics().AddCircleByCenterRadius(*add.sketch, add.points[0], radius, circle));
  return WrapItem(circle, result);
}

HRESULT CKxSketchCircles::AddByThreePoints(IDispatch* first, IDispatch* second, IDispatch* third,
                                           SketchCircle** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  KX_TRY(BeginAddition({{first, L"first"}, {second, L"second"}, {third, L"third"}}, add));

  RDxArc2* circle = nullptr;
  KX_TRY(add.service->Conics().AddCircleThroughThreePoints(*add.sketch, add.points[0],
                                                           add.points[1], add.points[2], circle));
  return WrapItem(circle, result);
}

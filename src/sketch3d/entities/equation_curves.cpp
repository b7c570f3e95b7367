/*
 * Adds an equation curve to the owner sketch: the input is checked and read by the functions that
 * SetEquations also uses, then the service makes the curve and the collection wraps it.
 */
#include "sketch3d/entities/equation_curves.h"

#include "sketch3d/entities/equation_curve.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

HRESULT CKxSketchEquationCurves3D::Add(LONG coordinateSystemType, BSTR firstEquation,
                                       BSTR secondEquation, BSTR thirdEquation, VARIANT startValue,
                                       VARIANT endValue, SketchEquationCurve3D** result) {
  // Without a place for the result the call stops here, before a curve is made that the client
  // could not receive.
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireEquations3D(firstEquation, secondEquation, thirdEquation));
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxEquationDefinition3 definition;
  std::wstring start;
  std::wstring end;
  KX_TRY(KxReadEquations3DInput(coordinateSystemType, firstEquation, secondEquation, thirdEquation,
                                startValue, endValue, definition, start, end));
  RDxRefSpline3* curve = nullptr;
  KX_TRY(service->Entities().AddEquationCurve(*sketch, definition, start, end, curve));
  // Success from the service without a curve is treated as input that gives none.
  KX_REQUIRE(curve, E_INVALIDARG);
  return WrapItem(curve, result);
}

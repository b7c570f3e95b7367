/*
 * Adds an equation curve to a sketch from the client's form, coordinates, texts and range, and
 * wraps the new curve as the result.
 */
#include "sketch/equations/equation_curves.h"

#include "apikit/argument_refusal.h"
#include "core/stock_members.h"
#include "sketch/equations/equation_input.h"

HRESULT CKxSketchEquationCurves::Add(EquationCurveFormEnum form,
                                     EquationCoordinateSystemEnum coordinateSystem,
                                     BSTR firstEquation, BSTR secondEquation, VARIANT startValue,
                                     VARIANT endValue, SketchEquationCurve** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(firstEquation,
             KxRefuseArgument(E_INVALIDARG, L"firstEquation", KxArgumentFault::kEmpty));
  KxSketchAddition add;
  // No points are listed, as the equations alone place the curve. Because this comes before the
  // input is read, its failure is reported ahead of an unknown form or coordinate code.
  KX_TRY(BeginAddition({}, add));
  KxEquationCurveInput input;
  KX_TRY(KxReadEquationCurveInput(form, coordinateSystem, firstEquation, secondEquation, startValue,
                                  endValue, input));
  RDxRefSpline* curve = nullptr;
  KX_TRY(add.service->Equations().AddEquationCurve(*add.sketch, input, curve));
  return WrapItem(curve, result);
}

HRESULT CKxSketchEquationCurves::Reserved() {
  return KxNotImplemented();
}

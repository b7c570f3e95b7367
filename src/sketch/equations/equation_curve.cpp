/*
 * Reads and replaces the equations behind a sketch curve. Reading goes from the view to the spline
 * and on to its equation object, whose definition is translated into the client's codes, texts and
 * parameter objects. Writing turns the client's arguments into one input record and passes it to
 * the equation service with the curve.
 */
#include "sketch/equations/equation_curve.h"

#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"
#include "idl/parameters/parameter.h"
#include "platform/atl/com_bstr.h"
#include "sketch/equations/equation_input.h"

HRESULT CKxSketchEquationCurve::GetEquationCurve(RDxEquationCurve2*& equations) const {
  RDxIRefSpline view;
  KX_TRY(GetView(view));
  // The view is typed for any reference spline, so the cast decides whether this one is driven by
  // equations; a failed cast and a missing equation object both end in E_FAIL.
  const auto* spline = KxMetaCast<RDxEquationSpline2>(view.GetGeometry());
  equations = spline ? spline->GetEquationCurve() : nullptr;
  return equations ? S_OK : E_FAIL;
}

HRESULT CKxSketchEquationCurve::GetEquations(EquationCurveFormEnum* form,
                                             EquationCoordinateSystemEnum* coordinateSystem,
                                             BSTR* firstEquation, BSTR* secondEquation,
                                             Parameter** startValue, Parameter** endValue) {
  KX_TRY(KxClearOuts(form, coordinateSystem, firstEquation, secondEquation, startValue, endValue));
  RDxEquationCurve2* equations = nullptr;
  KX_TRY(GetEquationCurve(equations));
  const RDxEquationDefinition& definition = equations->GetDefinition();
  // Everything is gathered in locals first and moved to the caller's pointers after the last step
  // that can fail. A failure halfway thus hands out no partial set, and the smart pointers release
  // what was already made.
  EquationCurveFormEnum formCode{};
  EquationCoordinateSystemEnum coordinateCode{};
  KX_TRY(KxToClientEquationForm(definition.form, formCode));
  KX_TRY(KxToClientEquationCoordinates(definition.coordinates, coordinateCode));

  CComBSTR first(definition.first);
  CComBSTR second;
  // An explicit curve has no second equation to return, so second stays null and the caller gets a
  // null string. That is why the check for a failed allocation sits inside this branch.
  if (definition.form == RDxEquationForm::kParametric) {
    second = CComBSTR(definition.second);
    KX_REQUIRE(second, E_OUTOFMEMORY);
  }
  KX_REQUIRE(first, E_OUTOFMEMORY);
  CComPtr<Parameter> start;
  CComPtr<Parameter> end;
  KX_TRY(Factory()->GetObjectFromRef(equations->GetStartParameter(), KX_IID_AND_OUT(&start)));
  KX_TRY(Factory()->GetObjectFromRef(equations->GetEndParameter(), KX_IID_AND_OUT(&end)));

  *form = formCode;
  *coordinateSystem = coordinateCode;
  *firstEquation = first.Detach();
  *secondEquation = second.Detach();
  *startValue = start.Detach();
  *endValue = end.Detach();
  return S_OK;
}

HRESULT CKxSketchEquationCurve::SetEquations(EquationCurveFormEnum form,
                                             EquationCoordinateSystemEnum coordinateSystem,
                                             BSTR firstEquation, BSTR secondEquation,
                                             VARIANT startValue, VARIANT endValue) {
  KX_REQUIRE(firstEquation,
             KxRefuseArgument(E_INVALIDARG, L"firstEquation", KxArgumentFault::kEmpty));
  RDxRefSpline* curve = nullptr;
  KX_TRY(GetGeometry(curve));
  KxEquationCurveInput input;
  KX_TRY(KxReadEquationCurveInput(form, coordinateSystem, firstEquation, secondEquation, startValue,
                                  endValue, input));
  // The editor is asked for only once the whole input has been read, so a refused argument never
  // gets that far.
  IKxSketchService* service = nullptr;
  KX_TRY(GetDocumentEditor(service));
  return service->Equations().EditEquationCurve(*curve, input);
}

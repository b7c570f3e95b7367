#include "sketch/equations/equation_input.h"

#include "core/arguments/texts.h"

HRESULT KxReadEquationCurveInput(EquationCurveFormEnum form,
                                 EquationCoordinateSystemEnum coordinateSystem, BSTR first,
                                 BSTR second, const VARIANT& start, const VARIANT& end,
                                 KxEquationCurveInput& input) {
  KX_REQUIRE(first, E_INVALIDARG);
  RDxEquationDefinition& definition = input.definition;
  switch (form) {
    case kParametricEquationCurveForm:
      KX_REQUIRE(second, E_INVALIDARG);
      definition.form = RDxEquationForm::kParametric;
      switch (coordinateSystem) {
        case kCartesianEquationCoordinates:
          definition.coordinates = RDxEquationCoordinates::kCartesian;
          break;
        case kPolarEquationCoordinates:
          definition.coordinates = RDxEquationCoordinates::kPolar;
          break;
        default:
          return E_INVALIDARG;
      }
      break;
    case kExplicitEquationCurveForm:
      definition.form = RDxEquationForm::kExplicit;
      definition.coordinates = RDxEquationCoordinates::kCartesian;
      break;
    default:
      return E_INVALIDARG;
  }
  definition.first = first;
  definition.second = second ? second : L"";
  KX_TRY(KxVariantToString(start, input.start));
  return KxVariantToString(end, input.end);
}

HRESULT KxToClientEquationForm(RDxEquationForm form, EquationCurveFormEnum& result) {
  switch (form) {
    case RDxEquationForm::kParametric:
      result = kParametricEquationCurveForm;
      return S_OK;
    case RDxEquationForm::kExplicit:
      result = kExplicitEquationCurveForm;
      return S_OK;
  }
  return E_FAIL;
}

HRESULT KxToClientEquationCoordinates(RDxEquationCoordinates coordinates,
                                      EquationCoordinateSystemEnum& result) {
  switch (coordinates) {
    case RDxEquationCoordinates::kCartesian:
      result = kCartesianEquationCoordinates;
      return S_OK;
    case RDxEquationCoordinates::kPolar:
      result = kPolarEquationCoordinates;
      return S_OK;
  }
  return E_FAIL;
}

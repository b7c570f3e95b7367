/*
 * Translates between the client's description of an equation curve and the model's. One function
 * checks the codes and texts and fills the input record for adding or editing a curve; the other
 * two turn the model's form and coordinates back into client codes.
 */
#include "sketch/equations/equation_input.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/texts.h"

// Fields are filled as the checks proceed, so input may be partly written when this fails and must
// not be used then.
HRESULT KxReadEquationCurveInput(EquationCurveFormEnum form,
                                 EquationCoordinateSystemEnum coordinateSystem, BSTR first,
                                 BSTR second, const VARIANT& start, const VARIANT& end,
                                 KxEquationCurveInput& input) {
  using enum KxArgumentFault;
  KX_REQUIRE(first, KxRefuseArgument(E_INVALIDARG, L"firstEquation", kEmpty));
  RDxEquationDefinition& definition = input.definition;
  switch (form) {
    case kParametricEquationCurveForm:
      KX_REQUIRE(second, KxRefuseArgument(E_INVALIDARG, L"secondEquation", kEmpty));
      definition.form = RDxEquationForm::kParametric;
      switch (coordinateSystem) {
        case kCartesianEquationCoordinates:
          definition.coordinates = RDxEquationCoordinates::kCartesian;
          break;
        case kPolarEquationCoordinates:
          definition.coordinates = RDxEquationCoordinates::kPolar;
          break;
        default:
          return KxRefuseArgument(E_INVALIDARG, L"coordinateSystem", kUnknownCode);
      }
      break;
    case kExplicitEquationCurveForm:
      definition.form = RDxEquationForm::kExplicit;
      // The explicit form does not look at coordinateSystem: polar, or even an unknown code, is
      // accepted and recorded as Cartesian.
      definition.coordinates = RDxEquationCoordinates::kCartesian;
      break;
    default:
      return KxRefuseArgument(E_INVALIDARG, L"form", kUnknownCode);
  }
  definition.first = first;
  // A null second can reach this line only with the explicit form, and is stored as empty text.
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
  // Reached only by a value that matches no enumerator; result is then left unset.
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

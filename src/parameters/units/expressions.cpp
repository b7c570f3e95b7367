/*
 * Evaluates, checks, converts and redisplays expressions that clients give together with a unit. A
 * typical method clears its result, refuses an empty expression or a missing unit, opens a
 * KxUnitScope on the factory's document and lets that scope parse and evaluate. The public methods
 * for values and validity forward to variants that also take argument names, so that refusals can
 * name the arguments as the caller knows them. An evaluation succeeds even when the expression
 * measures something else than its unit, so a method that cares has to ask for the fit separately.
 */
#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/variant_readers.h"
#include "core/factory/private_factory.h"
#include "idl/parameters/parameter.h"
#include "paramcore/parameters/real.h"
#include "parameters/parameter_object.h"
#include "parameters/units/unit_codes.h"
#include "parameters/units/unit_scope.h"
#include "parameters/units/units_of_measure.h"
#include "platform/atl/com_bstr.h"

namespace {

// An expression for calls that only want a unit parsed. It need not fit that unit, because
// EvaluateInUnit does not check the fit.
constexpr std::wstring_view kOne = L"1.0";

// An expression that is not empty, and a unit; `names` are theirs in the interface.
HRESULT RequireGiven(BSTR expression, const VARIANT& unit, const KxUnitArgumentNames& names = {}) {
  KX_REQUIRE(!BstrView(expression).empty(),
             KxRefuseArgument(E_INVALIDARG, names.expression, KxArgumentFault::kEmpty));
  KX_REQUIRE(!KxIsMissing(unit),
             KxRefuseArgument(E_INVALIDARG, names.unit, KxArgumentFault::kNotGiven));
  return S_OK;
}

// An empty `literal` means that the expression did not parse as one, and is refused with
// E_INVALIDARG.
template <class Value>
HRESULT HandOutLiteral(const std::optional<Value>& literal, VARIANT* value) {
  KX_REQUIRE(literal, KxRefuseArgument(E_INVALIDARG, L"expression", KxArgumentFault::kNotExpression,
                                       L"a literal"));
  return CComVariant(*literal).Detach(value);
}

// Gives E_INVALIDARG, where the scope's own refusal of an unknown unit name gives E_FAIL.
HRESULT RefuseUnitText() {
  return KxRefuseArgument(E_INVALIDARG, L"unit", KxArgumentFault::kUnknownCode,
                          L"no unit has that name");
}

// Hertz and steradians keep their names, which say more than "ul/s" and "rad^2".
RDxUnitComplex DatabaseUnitOf(const RDxUnitComplex& unit) {
  // Only a unit standing alone can be kept by name, and it loses its prefix: kilohertz gives
  // hertz. Anything else becomes the database unit of its base type.
  const auto simple = unit.SimpleUnit();
  if (simple && (simple->IsHertz() || simple->IsSteradian())) {
    return RDxUnitComplex(simple->WithoutPrefix());
  }
  return RDxUnitSystem::Database().Instance(unit.BaseType());
}

}  // namespace

// Here, in CompatibleUnits and in GetDisplayStringFromExpression, an expression of another kind
// than its unit is a failure that still has a result.
HRESULT CKxUnitsOfMeasure::GetValueFromExpression(BSTR expression, VARIANT unit, double* value) {
  return ValueFromExpression(expression, unit, {}, value);
}

HRESULT CKxUnitsOfMeasure::GetVariantValueFromExpression(BSTR expression, VARIANT unit,
                                                         VARIANT* value) {
  return VariantValueFromExpression(expression, unit, {}, value);
}

HRESULT CKxUnitsOfMeasure::IsExpressionValid(BSTR expression, VARIANT unit, VARIANT_BOOL* result) {
  return ExpressionValid(expression, unit, {}, result);
}

HRESULT CKxUnitsOfMeasure::ValueFromExpression(BSTR expression, const VARIANT& unit,
                                               const KxUnitArgumentNames& names, double* value) {
  KX_CLEAR_OUT(value);
  KX_TRY(RequireGiven(expression, unit, names));
  KxUnitScope scope;
  KX_TRY(scope.Open(Factory()));
  KxEvaluation evaluation;
  KX_TRY(scope.EvaluateInUnit(BstrView(expression), unit, evaluation, names));
  *value = evaluation.result.value;
  // Has to follow the store above, or a misfit would return without its number.
  return evaluation.RequireFit(names.expression);
}

HRESULT CKxUnitsOfMeasure::VariantValueFromExpression(BSTR expression, const VARIANT& unit,
                                                      const KxUnitArgumentNames& names,
                                                      VARIANT* value) {
  KX_CLEAR_OUT(value);
  KX_TRY(RequireGiven(expression, unit, names));
  // Truth values and texts are read as literals before any scope is opened, so these expressions
  // cannot refer to a document's parameters.
  if (KxIsBooleanUnit(unit)) {
    return HandOutLiteral(RDxUnitUtil::ParseBooleanExpression(BstrView(expression)), value);
  }
  if (KxIsTextUnit(unit)) {
    return HandOutLiteral(RDxUnitUtil::ParseStringExpression(BstrView(expression)), value);
  }
  double number = 0;
  // A misfit returns here, before the number reaches `value`, so this method leaves the VARIANT
  // cleared where ValueFromExpression still gives a number.
  KX_TRY(ValueFromExpression(expression, unit, names, &number));
  return CComVariant(number).Detach(value);
}

HRESULT CKxUnitsOfMeasure::ExpressionValid(BSTR expression, const VARIANT& unit,
                                           const KxUnitArgumentNames& names, VARIANT_BOOL* result) {
  KX_CLEAR_OUT(result);
  // Checked apart from the evaluation below, so that an empty expression or a missing unit fails
  // the call. Later failures, such as an unknown unit or a misfit, turn into a false result with
  // S_OK.
  KX_TRY(RequireGiven(expression, unit, names));
  CComVariant value;
  return KxGetFlag(SUCCEEDED(VariantValueFromExpression(expression, unit, names, &value)), result);
}

HRESULT CKxUnitsOfMeasure::CompatibleUnits(BSTR expression1, VARIANT unit1, BSTR expression2,
                                           VARIANT unit2, VARIANT_BOOL* result) {
  KX_CLEAR_OUT(result);
  constexpr KxUnitArgumentNames kFirst = {L"expression1", L"unit1"};
  constexpr KxUnitArgumentNames kSecond = {L"expression2", L"unit2"};
  KX_TRY(RequireGiven(expression1, unit1, kFirst));
  KX_TRY(RequireGiven(expression2, unit2, kSecond));
  KxUnitScope scope;
  KX_TRY(scope.Open(Factory()));
  KxEvaluation first, second;
  KX_TRY(scope.EvaluateInUnit(BstrView(expression1), unit1, first, kFirst));
  KX_TRY(scope.EvaluateInUnit(BstrView(expression2), unit2, second, kSecond));
  // Compares what the two expressions measure, not the units given with them. The answer is stored
  // before the fits are checked, so it is there even when one of them fails.
  KX_TRY(KxGetFlag(first.result.unit.BaseType() == second.result.unit.BaseType(), result));
  KX_TRY(first.RequireFit(kFirst.expression));
  return second.RequireFit(kSecond.expression);
}

HRESULT CKxUnitsOfMeasure::ConvertUnits(double value, VARIANT fromUnit, VARIANT toUnit,
                                        double* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!KxIsMissing(fromUnit),
             KxRefuseArgument(E_INVALIDARG, L"fromUnit", KxArgumentFault::kNotGiven));
  KX_REQUIRE(!KxIsMissing(toUnit),
             KxRefuseArgument(E_INVALIDARG, L"toUnit", KxArgumentFault::kNotGiven));
  KxUnitScope scope;
  KX_TRY(scope.Open(Factory()));
  KxEvaluation from, to;
  // Only the parsed units are used from these two evaluations; their results and fit are ignored.
  KX_TRY(scope.EvaluateInUnit(kOne, fromUnit, from, {.unit = L"fromUnit"}));
  KX_TRY(scope.EvaluateInUnit(kOne, toUnit, to, {.unit = L"toUnit"}));
  // Units of one measure share a base type whatever their size. Without this check a length could
  // be turned into an angle by number alone.
  KX_REQUIRE(from.unit.BaseType() == to.unit.BaseType(),
             KxRefuseArgument(E_INVALIDARG, L"toUnit", KxArgumentFault::kWrongKind,
                              L"a unit of the measure of fromUnit"));

  // Goes through the database unit: 25.4 from millimetres to inches becomes 2.54 cm, then 1.
  const double converted = to.unit.DisplayEvaluate(from.unit.Evaluate(value));
  // Catches overflow as well as a NaN or infinity passed in: 1e308 from centimetres to millimetres
  // would be infinite.
  KX_REQUIRE(std::isfinite(converted),
             KxRefuseArgument(E_INVALIDARG, L"value", KxArgumentFault::kOutOfRange,
                              L"it is not finite in toUnit"));
  return KxGetValue(converted, result);
}

HRESULT CKxUnitsOfMeasure::GetDisplayStringFromExpression(BSTR expression, VARIANT unit,
                                                          BSTR* text) {
  KX_CLEAR_OUT(text);
  KX_TRY(RequireGiven(expression, unit));
  KxUnitScope scope;
  KX_TRY(scope.Open(Factory()));
  std::wstring unitText;
  KX_TRY(scope.GetUnitText(unit, unitText));
  // A document has to have a root fragment unless it is a drawing. Without a document there is
  // nothing to require.
  KX_REQUIRE(
      !Factory() || scope.Fragment() || Factory()->GetDocumentType() == KxDocumentType::kDrawing,
      E_FAIL);
  const auto parsed = RDxUnitUtil::ParseUnit(unitText);
  KX_REQUIRE(parsed, RefuseUnitText());

  // Has to be set before the call below, which takes its display settings from this context.
  scope.Context().DisplaySettings().reuseInitialPrecision = true;
  const auto displayed = RDxUnitUtil::ConvertAndDisplayString(scope.Context(), scope.Fragment(),
                                                              *parsed, BstrView(expression));
  KX_REQUIRE(displayed, KxRefuseArgument(E_FAIL, L"expression", KxArgumentFault::kNotExpression));
  KX_TRY(CopyToBstr(*displayed, text));
  // The text is already handed out. This second evaluation only decides the return code, so a
  // misfit gives E_FAIL together with the text.
  KxEvaluation evaluation;
  KX_TRY(scope.EvaluateInUnit(BstrView(expression), unit, evaluation));
  return evaluation.RequireFit();
}

HRESULT CKxUnitsOfMeasure::GetDrivingParameters(BSTR expression,
                                                ParametersEnumerator** parameters) {
  KX_REQUIRE(Factory(), E_FAIL);
  KX_CLEAR_OUT(parameters);
  // Only a null pointer is refused; an expression of no characters goes on to the host.
  KX_REQUIRE(expression, KxRefuseArgument(E_INVALIDARG, L"expression", KxArgumentFault::kNotGiven));
  KxUnitScope scope;
  KX_TRY(scope.Open(Factory()));
  // The driving parameters are looked up in the root fragment, so a document without one fails
  // here.
  KX_REQUIRE(scope.Fragment(), E_FAIL);

  return KxMakeParametersEnumerator(
      *Factory(),
      RDxUnitUtil::GetDrivingParameters(BstrView(expression), scope.Context(), scope.Fragment()),
      parameters);
}

HRESULT CKxUnitsOfMeasure::GetDatabaseUnitsFromExpression(BSTR expression, VARIANT unit,
                                                          BSTR* unitText) {
  KX_CLEAR_OUT(unitText);
  KX_TRY(RequireGiven(expression, unit));
  KxUnitScope scope;
  KX_TRY(scope.Open(Factory()));
  std::wstring givenText;
  KX_TRY(scope.GetUnitText(unit, givenText));
  const auto parsed = RDxUnitUtil::ParseUnit(givenText);
  KX_REQUIRE(parsed, RefuseUnitText());
  // This test includes the fit, so an expression of another kind is refused and gets no text. The
  // expression serves only as a check: the answer below depends on the unit alone.
  KX_REQUIRE(scope.IsExpressionOfUnit(BstrView(expression), unit),
             KxRefuseArgument(E_INVALIDARG, L"expression", KxArgumentFault::kNotExpression));
  return CopyToBstr(DatabaseUnitOf(*parsed).Text(), unitText);
}

/*
 * Creates a parameter from an expression, a number or a VARIANT. Numbers are first written as
 * expressions, so numeric requests all meet in AddNumeric, while texts and truth values go
 * straight to AddWith. There the factory makes the parameter, and the client receives it as the
 * interface that the request asked for. The public methods clear the result before anything can
 * fail.
 */
#include "parameters/collections/addition.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/variants.h"
#include "paramcore/units/unit_util.h"
#include "parameters/parameter_object.h"
#include "parameters/services.h"
#include "parameters/units/unit_codes.h"
#include "parameters/units/unit_scope.h"
#include "parameters/units/value_text.h"

namespace {

constexpr std::wstring_view kUnits = L"units";

// A value of a kind that Add keeps only as a parameter of that kind; `kept` says which.
HRESULT RefuseValueOfKind(std::wstring_view kept) {
  return KxRefuseArgument(E_INVALIDARG, L"value", KxArgumentFault::kWrongType, kept);
}

// The arguments go in the order role, name, values, new parameter, so an operation passed here
// must declare its parameters in that order. It must also set the parameter when it succeeds,
// since that is what gets wrapped.
template <class Operation, class... Values>
HRESULT AddWith(const KxParameterAddition& addition, Operation operation, const Values&... values) {
  RDxScalar* parameter = nullptr;
  KX_TRY(KxCallParameterFactory(addition.factory, operation, addition.role,
                                KxServiceText(addition.name), values..., parameter));
  return KxGetParameterObject(addition.factory, parameter, addition.iid, addition.result);
}

// The `argument` is what the expression was given as, by its name in the interface.
HRESULT AddNumeric(const KxParameterAddition& addition, const std::wstring& expression,
                   std::wstring_view argument) {
  // Only a null name is refused here; an empty one goes on to the factory.
  KX_REQUIRE(addition.name, KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kNotGiven));
  KxUnitScope scope;
  std::wstring unit;
  KX_TRY(scope.Open(&addition.factory));
  KX_TRY(scope.GetUnitText(addition.units, unit, kUnits));
  // For the other roles the unit and the expression go to the factory without these checks.
  if (addition.role == RDxParameterRole::kUser) {
    KX_REQUIRE(!KxIsTextUnit(addition.units) && !KxIsBooleanUnit(addition.units),
               KxRefuseArgument(E_INVALIDARG, kUnits, KxArgumentFault::kWrongKind,
                                L"only Add makes text and truth parameters, of a text or a "
                                L"truth value"));
    KX_REQUIRE(RDxUnitUtil::ParseUnit(unit),
               KxRefuseArgument(E_INVALIDARG, kUnits, KxArgumentFault::kUnknownCode,
                                L"no unit has that name"));
    // Comes after the unit checks, so that a bad unit is blamed on `units` and not on the
    // expression.
    KX_REQUIRE(scope.IsExpressionOfUnit(expression, addition.units),
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotExpression));
  }
  return AddWith(addition, &IKxParameterFactory::AddNumericParameter, expression, unit);
}

}  // namespace

HRESULT KxParameterAddition::ByExpression(BSTR expression) const {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(expression, KxRefuseArgument(E_INVALIDARG, L"expression", KxArgumentFault::kNotGiven));
  return AddNumeric(*this, KxServiceText(expression), L"expression");
}

// The number is formatted in the requested units, and the resulting text then takes the path of an
// expression. Refusals still name "value", because that is what the client passed.
HRESULT KxParameterAddition::ByValue(double value) const {
  KX_CLEAR_OUT(result);
  std::wstring expression;
  KX_TRY(KxFormatExactValue(factory, value, units, expression, kUnits));
  return AddNumeric(*this, expression, L"value");
}

HRESULT KxParameterAddition::ByVariant(const VARIANT& value) const {
  KX_CLEAR_OUT(result);
  CComVariant plain;
  // The type tests below compare `vt` exactly, so a value passed by reference must be resolved
  // first: VT_BYREF | VT_BOOL would not equal VT_BOOL.
  KX_TRY(KxUtil::DereferenceVariant(value, plain));

  // Truth values and texts must be caught before the conversion to a number, which could accept
  // them too: VARIANT_TRUE would become -1, and the text "12" would become 12.
  if (plain.vt == VT_BOOL) {
    KX_REQUIRE(KxIsBooleanUnit(units),
               RefuseValueOfKind(L"a truth value, which is kept only in units kBooleanUnit"));
    return AddWith(*this, &IKxParameterFactory::AddBooleanParameter,
                   plain.boolVal != VARIANT_FALSE);
  }
  // A text is stored as a text and is never evaluated here, hence the demand for the text unit.
  if (plain.vt == VT_BSTR) {
    KX_REQUIRE(KxIsTextUnit(units),
               RefuseValueOfKind(L"a text, which is kept only in units kTextUnit; an expression "
                                 L"of a measure goes to AddByExpression"));
    return AddWith(*this, &IKxParameterFactory::AddTextParameter, KxServiceText(plain.bstrVal));
  }
  double number = 0;
  KX_TRY(KxConvertVariant(plain, number));
  return ByValue(number);
}

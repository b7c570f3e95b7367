/*
 * Reads and changes the tolerance of a parameter. Getters work on a copy from Read, which falls
 * back to a default tolerance when the parameter is not a number. Setters check their arguments
 * and turn them into texts first, then go through Change, which applies the values and the type in
 * one transaction. For a parameter that is not a number they end with E_UNEXPECTED.
 */
#include "parameters/children/tolerance.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/variants.h"
#include "parameters/services.h"
#include "parameters/tolerance_types.h"

namespace {

constexpr std::wstring_view kFitWords = L"a hole's fit, as H7, or a shaft's, as g6";

}  // namespace

// A missing number is no error here: the getters then answer from a default-constructed
// RDxTolerance.
HRESULT CKxTolerance::Read(RDxTolerance& tolerance) const {
  RDxReal* number = nullptr;
  KX_TRY(Owner().GetRealRef(number));
  tolerance = number ? number->GetTolerance() : RDxTolerance();
  return S_OK;
}

HRESULT CKxTolerance::get_ToleranceType(ToleranceTypeEnum* type) {
  KX_CLEAR_OUT(type);
  RDxTolerance tolerance;
  KX_TRY(Read(tolerance));
  const ToleranceTypeEnum code = KxToleranceTypeOfDisplay(tolerance.type)->code;
  // An override is shown to clients as the default type, so kOverrideTolerance does not come out
  // of this getter.
  return KxGetValue(code == kOverrideTolerance ? kDefaultTolerance : code, type);
}

// The pointer to member chooses the side. The deviation is passed on as stored, whatever the type
// of the tolerance.
HRESULT CKxTolerance::GetDeviation(double RDxTolerance::*side, double* deviation) const {
  KX_CLEAR_OUT(deviation);
  RDxTolerance tolerance;
  KX_TRY(Read(tolerance));
  return KxGetValue(tolerance.*side, deviation);
}

HRESULT CKxTolerance::get_Upper(double* upper) {
  return GetDeviation(&RDxTolerance::upper, upper);
}

HRESULT CKxTolerance::get_Lower(double* lower) {
  return GetDeviation(&RDxTolerance::lower, lower);
}

HRESULT CKxTolerance::GetFit(std::wstring RDxTolerance::*side, BSTR* fit) const {
  KX_CLEAR_OUT(fit);
  RDxTolerance tolerance;
  KX_TRY(Read(tolerance));
  return CopyToBstr(tolerance.*side, fit);
}

HRESULT CKxTolerance::get_HoleTolerance(BSTR* fit) {
  return GetFit(&RDxTolerance::holeSymbol, fit);
}

HRESULT CKxTolerance::get_ShaftTolerance(BSTR* fit) {
  return GetFit(&RDxTolerance::shaftSymbol, fit);
}

// The strict counterpart of Read, for the setters: without a number there is nothing to change, so
// success guarantees a pointer that isn't null.
HRESULT CKxTolerance::GetNumber(RDxReal*& number) const {
  KX_TRY(Owner().GetRealRef(number));
  return number ? S_OK : E_UNEXPECTED;
}

// A text is taken as an expression and kept as it is, to be judged later by the service. Any other
// value must convert to a number, which is then formatted as a text, so that both kinds reach the
// service in one form.
HRESULT CKxTolerance::GetValueText(const VARIANT& value, std::wstring_view argument,
                                   const RDxUnitComplex& unit, std::wstring& text) const {
  bool isText = false;
  KX_TRY(KxUtil::ReadString(value, text, isText));
  if (isText) {
    KX_REQUIRE(!text.empty(), KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
    return S_OK;
  }
  // For Celsius the unit's zero is 273.15, so a difference of 2 is formatted from 275.15 and reads
  // as 2 C. For a unit whose zero is 0, such as a millimetre, the number passes unchanged.
  double number = 0;
  KX_TRY(KxConvertVariant(value, number));
  // A difference counts from the unit's own zero, so that 2 K is written as 2 C.
  return Owner().FormatValue(unit.Evaluate(0) + number, text);
}

// The number and the service are fetched before the transaction, so that it isn't opened when
// either is missing.
template <class SetValues>
HRESULT CKxTolerance::Change(ToleranceTypeEnum type, SetValues setValues) {
  RDxReal* number = nullptr;
  IKxParameterFactory* service = nullptr;
  KX_TRY(GetNumber(number));
  KX_TRY(Factory()->GetParameterFactory(service));
  return number->Transact(L"Edit Tolerance", [&] {
    // The values go first, and a failure among them ends the step before the type is touched.
    KX_TRY(setValues(*service, *number));
    return service->SetToleranceType(*number, *KxToleranceTypeOf(type)->display);
  });
}

// For types that take no values, so that they still pass through the same transaction as the rest.
HRESULT CKxTolerance::SetType(ToleranceTypeEnum type) {
  return Change(type, [](IKxParameterFactory&, RDxReal&) { return S_OK; });
}

// Reading a VARIANT may run a client's code, so it is done before the transaction opens.
HRESULT CKxTolerance::SetDeviations(ToleranceTypeEnum type, const VARIANT& upper,
                                    const VARIANT& lower, const KxDeviationNames& names) {
  // Used just for its unit, which is copied. Change looks the number up again, so this pointer is
  // not used after the client's values have been read.
  RDxReal* checked = nullptr;
  std::wstring upperText, lowerText;
  KX_TRY(GetNumber(checked));
  const RDxUnitComplex unit = checked->GetUnitType();
  KX_TRY(GetValueText(upper, names.upper, unit, upperText));
  KX_TRY(GetValueText(lower, names.lower, unit, lowerText));
  // The service names the side, which a symmetric tolerance's one value stands for.
  const auto named = [](HRESULT set, std::wstring_view name) {
    // Only E_INVALIDARG is taken to mean a bad expression and gets the argument's name; other
    // failures pass through as they are.
    return set == E_INVALIDARG
               ? KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kNotExpression)
               : set;
  };
  return Change(type, [&](IKxParameterFactory& service, RDxReal& number) {
    KX_TRY(named(service.SetUpperTolerance(number, upperText), names.upper));
    return named(service.SetLowerTolerance(number, lowerText), names.lower);
  });
}

HRESULT CKxTolerance::SetToSymmetric(VARIANT value) {
  // Both sides get the same value, and both names are "value", so a refusal of either names the
  // one argument that the client gave.
  return SetDeviations(kSymmetricTolerance, value, value, {L"value", L"value"});
}

HRESULT CKxTolerance::SetToDeviation(VARIANT upper, VARIANT lower) {
  return SetDeviations(kDeviationTolerance, upper, lower);
}

HRESULT CKxTolerance::SetToLimitsStacked(VARIANT upper, VARIANT lower) {
  return SetDeviations(kLimitsStackedTolerance, upper, lower);
}

HRESULT CKxTolerance::SetToLimits(ToleranceTypeEnum type, VARIANT upper, VARIANT lower) {
  KX_REQUIRE(
      type == kLimitsStackedTolerance || type == kLimitsLinearTolerance,
      KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode, L"a type of limits"));
  return SetDeviations(type, upper, lower);
}

HRESULT CKxTolerance::SetToFits(ToleranceTypeEnum type, BSTR holeFit, BSTR shaftFit) {
  const std::wstring hole = KxServiceText(holeFit);
  const std::wstring shaft = KxServiceText(shaftFit);
  // This tests a range, so it holds only while the types of fits lie together between these two
  // codes.
  KX_REQUIRE(
      type >= kFitsStackedTolerance && type <= kFitWithDeviationsTolerance,
      KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode, L"a type of fits"));
  KX_REQUIRE(!hole.empty() || !shaft.empty(),
             KxFailBecause(E_INVALIDARG, L"holeFit and shaftFit are both empty"));
  return Change(type, [&](IKxParameterFactory& service, RDxReal& number) {
    // An empty fit is skipped, not cleared: with H7 and an empty shaft, only the hole's fit is
    // set.
    KX_TRY(hole.empty() ? S_OK : service.SetHoleFit(number, hole));
    return shaft.empty() ? S_OK : service.SetShaftFit(number, shaft);
  });
}

HRESULT CKxTolerance::SetToSingleFit(ToleranceTypeEnum type, BSTR fit) {
  const std::wstring symbol = KxServiceText(fit);
  KX_REQUIRE(
      type == kFitWithLimitsTolerance || type == kFitWithDeviationsTolerance,
      KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode, L"a type of one fit"));
  KX_REQUIRE(!symbol.empty(), KxRefuseArgument(E_INVALIDARG, L"fit", KxArgumentFault::kEmpty));
  return Change(type, [&](IKxParameterFactory& service, RDxReal& number) {
    // The symbol itself has to show which side it is for, so the hole is tried first and any
    // failure there leads to the shaft. H7 is taken at the first attempt, while g6 is refused as a
    // hole's fit and then set as a shaft's.
    if (SUCCEEDED(service.SetHoleFit(number, symbol)))
      return S_OK;
    const HRESULT shaft = service.SetShaftFit(number, symbol);
    // E_INVALIDARG at this point means that neither side took the symbol, so the client is told
    // what a fit looks like. Another failure of the shaft is returned unchanged.
    KX_REQUIRE(shaft != E_INVALIDARG,
               KxRefuseArgument(E_INVALIDARG, L"fit", KxArgumentFault::kWrongKind, kFitWords));
    return shaft;
  });
}

/*
 * Sets and reads the tolerance shown with a dimension, in two states of that dimension. Before it
 * is made, the transient class keeps a request in `pending_`, which each setter replaces whole and
 * in which a side given as text stays text. Once it is made, the other class fetches the dimension
 * from its owner for each read or write and hands the changed box state to the dimension service.
 * Both read a side through `KxReadToleranceSide`; the made one goes on to turn text into a number
 * by the dimension's measure, and refuses what it cannot read before anything is written.
 */
#include "annotations/gdt/dimensions/dimension_tolerance.h"

#include <cmath>
#include <cwchar>
#include <optional>

#include "annosvc/dimension_service.h"
#include "annotations/gdt/dimensions/live_dimension_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/variants.h"
#include "paramcore/parameters/measure_text.h"
#include "parameters/tolerance_types.h"
#include "platform/atl/com_bstr.h"

// Splits a side into a number or a text, leaving the text unparsed. A double of 0.1 gives 0.1 and
// an empty text; the string "0.1 in" gives 0 and "0.1 in". So a text that is not empty means that
// the number says nothing yet.
HRESULT KxReadToleranceSide(const VARIANT& value, std::wstring_view argument, double& number,
                            std::wstring& text) {
  const VARIANT* given = &value;
  // Automation callers may wrap a variant in references to variants, so the chain is followed to
  // the value itself. It stops at a null reference, which then goes to the conversion below as it
  // is.
  while (given->vt == (VT_BYREF | VT_VARIANT) && given->pvarVal) {
    given = given->pvarVal;
  }
  if (given->vt == VT_BSTR || given->vt == (VT_BYREF | VT_BSTR)) {
    const BSTR string = given->vt == VT_BSTR ? given->bstrVal
                        : given->pbstrVal    ? *given->pbstrVal
                                             : nullptr;
    // A null string is refused here, before it could reach the `std::wstring`, which must not be
    // assigned a null pointer. A string that is present but empty passes, and comes out as the
    // number 0 with no text.
    KX_REQUIRE(string, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven,
                                        L"a number or a text"));
    text = string;
    number = 0;
    return S_OK;
  }
  KX_TRY(KxConvertVariant(*given, number));
  text.clear();
  return S_OK;
}

// Reads a side for a dimension that exists, where text has to become a number at once. `number`
// may already have changed when this fails, so it should be a local that is dropped on failure.
HRESULT KxReadMadeToleranceSide(const VARIANT& value, std::wstring_view argument, double& number,
                                const KxToleranceMeasure& measure) {
  std::wstring text;
  KX_TRY(KxReadToleranceSide(value, argument, number, text));
  // No text means either a true number or an empty string, and `number` cannot tell them apart, as
  // an empty string also gives 0. The variant's own type decides: a double of 0 is accepted, an
  // empty string refused.
  if (text.empty()) {
    // An empty text is no value.
    const VARIANT* given = &value;
    while (given->vt == (VT_BYREF | VT_VARIANT) && given->pvarVal) {
      given = given->pvarVal;
    }
    KX_REQUIRE(given->vt != VT_BSTR && given->vt != (VT_BYREF | VT_BSTR),
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
    return S_OK;
  }
  // `number` can be both input and output because the first parameter is taken by value.
  KX_REQUIRE(SUCCEEDED(KxToleranceValueOf(number, text, measure, number)),
             KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kNotNumber,
                              measure.fragment ? L"nor an expression of its measure" : L""));
  return S_OK;
}

namespace {

// A made dimension shows no side wider than the widest tolerance.
HRESULT RequireShownSide(double side, std::wstring_view argument) {
  // Both ends are allowed. Written as "at most", the test also refuses NaN, for which every such
  // comparison is false. The range in the message is a literal and must follow
  // `kDUxWidestTolerance` if that changes.
  KX_REQUIRE(
      std::abs(side) <= kDUxWidestTolerance,
      KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOutOfRange, L"-10000 to 10000"));
  return S_OK;
}

// A side held as text has 0 as its number, so returning that would mislead the client. Even "0.5"
// given as a string is refused here, while 0.5 given as a double is returned.
HRESULT GetSide(double value, const std::wstring& text, double* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(text.empty(), KxFailBecause(E_UNEXPECTED,
                                         L"the side holds a text, which is read as a number only "
                                         L"when the dimension is made"));
  *result = value;
  return S_OK;
}

}  // namespace

// Gives the value of a number and text pair as `KxReadToleranceSide` leaves it. Plain numbers are
// tried first, so they need no fragment; only other text goes to the evaluator, and only when the
// measure has a fragment.
HRESULT KxToleranceValueOf(double value, const std::wstring& text,
                           const KxToleranceMeasure& measure, double& number) {
  if (text.empty()) {
    number = value;
    return S_OK;
  }
  wchar_t* end = nullptr;
  number = std::wcstod(text.c_str(), &end);
  // Trailing spaces do not spoil a number: "2.5 " is 2.5. In "2.5 mm" the scan stops at the "m",
  // so the whole text is evaluated as an expression instead.
  while (end && *end == L' ') {
    ++end;
  }
  if (end && *end == 0 && end != text.c_str()) {
    // A number too large for a double, such as "1e999", parses as infinity and is refused here
    // without trying the evaluator.
    return std::isfinite(number) ? S_OK : E_INVALIDARG;
  }
  KX_REQUIRE(measure.fragment, E_INVALIDARG);
  // The evaluator gets the full text, not the rest after the leading number, and its result
  // replaces what `wcstod` left in `number`.
  const std::optional<double> evaluated =
      RDxParamUtil::EvaluateMeasure(*measure.fragment, text, measure.kind);
  KX_REQUIRE(evaluated && std::isfinite(*evaluated), E_INVALIDARG);
  number = *evaluated;
  return S_OK;
}

HRESULT CKxTransientModelDimensionTolerance::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return OwnerAs<KxObject>().QueryInterface(IID_IDispatch, reinterpret_cast<void**>(result));
}

// A pending method without a client type is an error here, whereas a made dimension reports the
// default type for it.
HRESULT CKxTransientModelDimensionTolerance::get_ToleranceType(ToleranceTypeEnum* type) {
  KX_CLEAR_OUT(type);
  const KxToleranceTypeRow* row = KxToleranceTypeOfMethod(pending_.tolerance.method);
  KX_REQUIRE(row, E_UNEXPECTED);
  *type = row->code;
  return S_OK;
}

HRESULT CKxTransientModelDimensionTolerance::get_Upper(double* upper) {
  return GetSide(pending_.tolerance.upper, pending_.upperText, upper);
}

HRESULT CKxTransientModelDimensionTolerance::get_Lower(double* lower) {
  return GetSide(pending_.tolerance.lower, pending_.lowerText, lower);
}

HRESULT CKxTransientModelDimensionTolerance::get_HoleTolerance(BSTR* fit) {
  KX_CLEAR_OUT(fit);
  return CopyToBstr(pending_.tolerance.holeFit, fit);
}

HRESULT CKxTransientModelDimensionTolerance::get_ShaftTolerance(BSTR* fit) {
  KX_CLEAR_OUT(fit);
  return CopyToBstr(pending_.tolerance.shaftFit, fit);
}

// Clearing the request first drops the sides, texts and fits of an earlier setter, so none of them
// lingers under a method that does not use them.
HRESULT CKxTransientModelDimensionTolerance::SetMethod(int method) {
  pending_ = {};
  pending_.tolerance.method = method;
  return S_OK;
}

HRESULT CKxTransientModelDimensionTolerance::SetToDefault() {
  return SetMethod(DUxDimTolerance::kStyle);
}

HRESULT CKxTransientModelDimensionTolerance::SetToMin() {
  return SetMethod(DUxDimTolerance::kMinimum);
}

HRESULT CKxTransientModelDimensionTolerance::SetToMax() {
  return SetMethod(DUxDimTolerance::kMaximum);
}

HRESULT CKxTransientModelDimensionTolerance::SetToType31245() {
  return SetMethod(DUxDimTolerance::kBasic);
}

HRESULT CKxTransientModelDimensionTolerance::SetToMethod2() {
  return SetMethod(DUxDimTolerance::kPlain);
}

// The arguments are read before the request is replaced, so that a refused call keeps it.
HRESULT CKxTransientModelDimensionTolerance::SetToSymmetric(VARIANT value) {
  KxPendingTolerance pending;
  KX_TRY(KxReadToleranceSide(value, L"value", pending.tolerance.upper, pending.upperText));
  // Both sides get the same value with the same sign: 0.1 is held as upper 0.1 and lower 0.1. The
  // text is copied too, as either side may be read alone.
  pending.tolerance.lower = pending.tolerance.upper;
  pending.lowerText = pending.upperText;
  pending.tolerance.method = DUxDimTolerance::kSymmetric;
  pending_ = pending;
  return S_OK;
}

HRESULT CKxTransientModelDimensionTolerance::SetToDeviation(VARIANT upper, VARIANT lower) {
  return SetToLimits(kDeviationTolerance, upper, lower);
}

HRESULT CKxTransientModelDimensionTolerance::SetToLimitsStacked(VARIANT upper, VARIANT lower) {
  return SetToLimits(kLimitsStackedTolerance, upper, lower);
}

HRESULT CKxTransientModelDimensionTolerance::SetToLimits(ToleranceTypeEnum type, VARIANT upper,
                                                         VARIANT lower) {
  // This check must come before the row's method is dereferenced below without a test, so a type
  // may be added here only if its row has a method.
  KX_REQUIRE(type == kDeviationTolerance || type == kLimitsStackedTolerance ||
                 type == kLimitsLinearTolerance,
             KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode,
                              L"a type of deviations or limits"));
  KxPendingTolerance pending;
  KX_TRY(KxReadToleranceSide(upper, L"upper", pending.tolerance.upper, pending.upperText));
  KX_TRY(KxReadToleranceSide(lower, L"lower", pending.tolerance.lower, pending.lowerText));
  pending.tolerance.method = *KxToleranceTypeOf(type)->method;
  pending_ = pending;
  return S_OK;
}

HRESULT CKxTransientModelDimensionTolerance::SetToFits(ToleranceTypeEnum type, BSTR holeFit,
                                                       BSTR shaftFit) {
  // The test is a range, so it relies on the fit types having consecutive codes between these two.
  KX_REQUIRE(
      type >= kFitsStackedTolerance && type <= kFitWithDeviationsTolerance,
      KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode, L"a type of fits"));
  KxPendingTolerance pending;
  pending.tolerance.method = *KxToleranceTypeOf(type)->method;
  // A null fit becomes an empty one. Neither fit is compared with the standard ones here, unlike
  // on a made dimension, whose size is known.
  pending.tolerance.holeFit = holeFit ? holeFit : L"";
  pending.tolerance.shaftFit = shaftFit ? shaftFit : L"";
  pending_ = pending;
  return S_OK;
}

HRESULT CKxModelDimensionTolerance::Read(DUxDimTolerance& tolerance) const {
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(OwnerAs<CKxModelDimensionDefinitionBase>().GetDimension(dimension, service));
  tolerance = dimension->GetBoxState().tolerance;
  return S_OK;
}

// Starts from the current box state and replaces the tolerance alone, so the other box values go
// back to the service as they were.
HRESULT CKxModelDimensionTolerance::Write(const DUxDimTolerance& tolerance) {
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(OwnerAs<CKxModelDimensionDefinitionBase>().GetDimension(dimension, service));
  DUxDimBoxState box = dimension->GetBoxState();
  box.tolerance = tolerance;
  return service->SetBoxState(*dimension, box);
}

HRESULT CKxModelDimensionTolerance::WriteMethod(int method) {
  // A fresh tolerance, not the one read from the dimension, so earlier sides and fits are not
  // carried over to the new method.
  DUxDimTolerance tolerance;
  tolerance.method = method;
  return Write(tolerance);
}

HRESULT CKxModelDimensionTolerance::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return OwnerAs<KxObject>().QueryInterface(IID_IDispatch, reinterpret_cast<void**>(result));
}

// A method that clients have no type for reads as the style's.
HRESULT CKxModelDimensionTolerance::get_ToleranceType(ToleranceTypeEnum* type) {
  KX_CLEAR_OUT(type);
  DUxDimTolerance tolerance;
  KX_TRY(Read(tolerance));
  const KxToleranceTypeRow* row = KxToleranceTypeOfMethod(tolerance.method);
  *type = row ? row->code : kDefaultTolerance;
  return S_OK;
}

HRESULT CKxModelDimensionTolerance::get_Upper(double* upper) {
  KX_CLEAR_OUT(upper);
  DUxDimTolerance tolerance;
  KX_TRY(Read(tolerance));
  *upper = tolerance.upper;
  return S_OK;
}

HRESULT CKxModelDimensionTolerance::get_Lower(double* lower) {
  KX_CLEAR_OUT(lower);
  DUxDimTolerance tolerance;
  KX_TRY(Read(tolerance));
  *lower = tolerance.lower;
  return S_OK;
}

HRESULT CKxModelDimensionTolerance::get_HoleTolerance(BSTR* fit) {
  KX_CLEAR_OUT(fit);
  DUxDimTolerance tolerance;
  KX_TRY(Read(tolerance));
  return CopyToBstr(tolerance.holeFit, fit);
}

HRESULT CKxModelDimensionTolerance::get_ShaftTolerance(BSTR* fit) {
  KX_CLEAR_OUT(fit);
  DUxDimTolerance tolerance;
  KX_TRY(Read(tolerance));
  return CopyToBstr(tolerance.shaftFit, fit);
}

HRESULT CKxModelDimensionTolerance::SetToDefault() {
  return WriteMethod(DUxDimTolerance::kStyle);
}

HRESULT CKxModelDimensionTolerance::SetToMin() {
  return WriteMethod(DUxDimTolerance::kMinimum);
}

HRESULT CKxModelDimensionTolerance::SetToMax() {
  return WriteMethod(DUxDimTolerance::kMaximum);
}

HRESULT CKxModelDimensionTolerance::SetToType31245() {
  return WriteMethod(DUxDimTolerance::kBasic);
}

HRESULT CKxModelDimensionTolerance::SetToMethod2() {
  return WriteMethod(DUxDimTolerance::kPlain);
}

// Text is read as a number here, since the dimension is made.
HRESULT CKxModelDimensionTolerance::SetSides(int method, const VARIANT& upper,
                                             const VARIANT& lower) {
  DUxDimTolerance tolerance;
  tolerance.method = method;
  KxToleranceMeasure measure;
  // The measure comes first because both sides are read by it. Everything is gathered in a local
  // and checked before `Write`, so a refused side leaves the dimension with its old tolerance.
  KX_TRY(OwnerAs<CKxModelDimensionDefinitionBase>().GetToleranceMeasure(measure));
  KX_TRY(KxReadMadeToleranceSide(upper, L"upper", tolerance.upper, measure));
  KX_TRY(KxReadMadeToleranceSide(lower, L"lower", tolerance.lower, measure));
  KX_TRY(RequireShownSide(tolerance.upper, L"upper"));
  KX_TRY(RequireShownSide(tolerance.lower, L"lower"));
  return Write(tolerance);
}

HRESULT CKxModelDimensionTolerance::SetToSymmetric(VARIANT value) {
  return SetSides(DUxDimTolerance::kSymmetric, value, value);
}

HRESULT CKxModelDimensionTolerance::SetToDeviation(VARIANT upper, VARIANT lower) {
  return SetSides(DUxDimTolerance::kDeviation, upper, lower);
}

HRESULT CKxModelDimensionTolerance::SetToLimitsStacked(VARIANT upper, VARIANT lower) {
  return SetSides(DUxDimTolerance::kLimitsStacked, upper, lower);
}

// Of a made dimension, only the two forms of limits.
HRESULT CKxModelDimensionTolerance::SetToLimits(ToleranceTypeEnum type, VARIANT upper,
                                                VARIANT lower) {
  KX_REQUIRE(
      type == kLimitsStackedTolerance || type == kLimitsLinearTolerance,
      KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode, L"a type of limits"));
  return SetSides(*KxToleranceTypeOf(type)->method, upper, lower);
}

// Each fit must be one of the host's at the dimension's size; "N/A" stands for none.
HRESULT CKxModelDimensionTolerance::SetToFits(ToleranceTypeEnum type, BSTR holeFit, BSTR shaftFit) {
  KX_REQUIRE(
      type >= kFitsStackedTolerance && type <= kFitWithDeviationsTolerance,
      KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode, L"a type of fits"));
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(OwnerAs<CKxModelDimensionDefinitionBase>().GetDimension(dimension, service));
  double size = 0;
  // Whether a fit is standard depends on the size, so without a shown value no fit can be judged
  // and the call fails.
  KX_REQUIRE(SUCCEEDED(service->GetShownValue(*dimension, size)), E_FAIL);
  DUxDimTolerance tolerance;
  tolerance.method = *KxToleranceTypeOf(type)->method;
  // Turns one argument into the fit to store: null, empty and "N/A" all end as an empty string,
  // and another text must be standard for a hole or a shaft at this size.
  const auto fitOf = [&](BSTR given, bool hole, std::wstring_view argument, std::wstring& fit) {
    fit = given ? given : L"";
    if (fit.empty() || DUxIsStandardFit(fit, hole, size)) {
      return S_OK;
    }
    KX_REQUIRE(fit == L"N/A", KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                               L"a standard fit at the dimension's size, or N/A"));
    fit.clear();
    return S_OK;
  };
  KX_TRY(fitOf(holeFit, true, L"holeFit", tolerance.holeFit));
  KX_TRY(fitOf(shaftFit, false, L"shaftFit", tolerance.shaftFit));
  // Tested after "N/A" has been cleared, so "N/A" for both is refused like two empty strings. One
  // accepted fit is enough, with the other left empty.
  KX_REQUIRE(!tolerance.holeFit.empty() || !tolerance.shaftFit.empty(),
             KxFailBecause(E_INVALIDARG, L"holeFit and shaftFit are both empty"));
  return Write(tolerance);
}

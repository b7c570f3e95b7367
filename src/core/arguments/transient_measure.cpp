#include "core/arguments/transient_measure.h"

#include <cmath>
#include <limits>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/variant_readers.h"
#include "core/arguments/measures.h"
#include "platform/atl/com_variant.h"

KxTransientMeasure::KxTransientMeasure(RDxUnitKind kind, std::wstring expression, double number,
                                       TextNumber textNumber, bool count)
    : kind_(kind),
      textNumber_(textNumber),
      count_(count),
      expression_(std::move(expression)),
      number_(Stored(number)) {}

double KxTransientMeasure::Stored(double number) const {
  return count_ ? std::trunc(number) : number;
}

HRESULT KxTransientMeasure::Read(CCalvoraPvtFactory* factory, const VARIANT& value,
                                 KxParameterText parameterText) {
  return ReadAs(factory, value, parameterText, false);
}

HRESULT KxTransientMeasure::ReadKeepingText(CCalvoraPvtFactory* factory, const VARIANT& value) {
  return ReadAs(factory, value, KxParameterText::kExpression, true);
}

HRESULT KxTransientMeasure::ReadAs(CCalvoraPvtFactory* factory, const VARIANT& value,
                                   KxParameterText parameterText, bool keepRefusedText) {
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  std::wstring text;
  double number = 0;
  bool isText = false;
  const HRESULT read =
      KxVariantToExpression(factory, plain, kind_, text, number, isText, parameterText);
  if (FAILED(read)) {
    // A refused text, the empty one too, stands in place of the expression; the number stays.
    if (keepRefusedText && read == E_INVALIDARG && isText) {
      expression_ = std::move(text);
    }
    return read;
  }
  if (!isText) {
    KX_REQUIRE(std::isfinite(number),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite));
    expression_.clear();
    number_ = Stored(number);
    return S_OK;
  }
  TakeText(std::move(text), number);
  return S_OK;
}

void KxTransientMeasure::TakeText(std::wstring text, double number) {
  expression_ = std::move(text);
  if (textNumber_ == TextNumber::kEvaluated) {
    number_ = Stored(number);
  } else if (textNumber_ == TextNumber::kZero) {
    number_ = 0;
  }
}

void KxTransientMeasure::Set(std::wstring expression, double number) {
  expression_ = std::move(expression);
  number_ = Stored(number);
}

void KxTransientMeasure::SetNumber(double number) {
  expression_.clear();
  number_ = Stored(number);
}

HRESULT KxTransientMeasure::AsVariant(CComVariant& value) const {
  value.Clear();
  if (IsText()) {
    value = expression_.c_str();
    KX_REQUIRE(value.vt == VT_BSTR, E_OUTOFMEMORY);
  } else if (count_ && number_ >= static_cast<double>(std::numeric_limits<LONG>::min()) &&
             number_ <= static_cast<double>(std::numeric_limits<LONG>::max())) {
    value = static_cast<LONG>(number_);
  } else {
    // A count beyond 32 bits is handed out as it is held, so that what reads it judges it, not
    // a count that wrapped.
    value = number_;
  }
  return S_OK;
}

HRESULT KxTransientMeasure::HandOut(VARIANT* value) const {
  KX_REQUIRE(value, E_INVALIDARG);
  CComVariant held;
  KX_TRY(AsVariant(held));
  return held.Detach(value);
}

#include "apikit/dispatch/argument.h"

#include <utility>

#include "apikit/dispatch/coercion.h"
#include "apikit/early_return.h"

namespace {

constexpr VARTYPE kScriptVariable = VT_BYREF | VT_VARIANT;

}  // namespace

HRESULT KxArgument::Prepare(const KxParameterDescription& parameter, bool mayBorrow) {
  reference_ = KxPayloadOf(value_, parameter.type);
  if (IsOmitted(parameter))
    return PrepareOmitted(parameter);
  if (mayBorrow && BorrowText(parameter))
    return S_OK;

  if (parameter.direction != KxDirection::kIn && (source_->vt & VT_BYREF)) {
    KX_REQUIRE(source_->byref, DISP_E_TYPEMISMATCH);
    if (IsTypedReference()) {
      KX_REQUIRE(source_->vt == (VT_BYREF | parameter.type), DISP_E_TYPEMISMATCH);
      const bool needsQuery =
          parameter.direction == KxDirection::kInOut && parameter.declaredInterface;
      if (!needsQuery) {
        reference_ = std::exchange(source_, nullptr)->byref;
        return S_OK;
      }
    }
  }
  if (parameter.direction == KxDirection::kOut) {
    value_ = KxZeroOf(parameter.type);
    return S_OK;
  }
  return KxCoerce(*source_, parameter, value_);
}

void* KxArgument::Address(const KxParameterDescription& parameter) {
  return parameter.byReference ? &reference_ : reference_;
}

// A client that passed a value, as JScript always does, gets nothing back.
HRESULT KxArgument::WriteBack(const KxParameterDescription& parameter) {
  if (parameter.direction == KxDirection::kIn || !source_ || !(source_->vt & VT_BYREF))
    return S_OK;
  if (IsTypedReference()) {
    std::swap(*static_cast<void**>(source_->byref), value_.byref);
    return S_OK;
  }
  KX_TRY(KxAdaptForScripts(value_));
  CComVariant previous;
  KX_TRY(previous.Attach(source_->pvarVal));
  return value_.Detach(source_->pvarVal);
}

// A member that requires a VARIANT judges the "not given" value itself.
bool KxArgument::IsOmitted(const KxParameterDescription& parameter) const {
  if (!source_)
    return true;
  const bool isMissing = source_->vt == VT_ERROR && source_->scode == DISP_E_PARAMNOTFOUND;
  return isMissing && (parameter.type != VT_VARIANT || parameter.IsOptional());
}

bool KxArgument::IsTypedReference() const {
  return (source_->vt & VT_BYREF) && source_->vt != kScriptVariable;
}

// A copy would be the same text: the member may not keep or change what it is given.
bool KxArgument::BorrowText(const KxParameterDescription& parameter) {
  if (parameter.type != VT_BSTR || parameter.direction != KxDirection::kIn || parameter.byReference)
    return false;
  const bool isVariable = source_->vt == kScriptVariable && source_->pvarVal;
  VARIANT& value = isVariable ? *source_->pvarVal : *source_;
  if (value.vt != VT_BSTR)
    return false;
  reference_ = &value.bstrVal;
  return true;
}

HRESULT KxArgument::PrepareOmitted(const KxParameterDescription& parameter) {
  KX_REQUIRE(parameter.IsOptional(), source_ ? DISP_E_PARAMNOTOPTIONAL : DISP_E_BADPARAMCOUNT);
  value_ = parameter.IsInput() ? KxDefaultOf(parameter) : KxZeroOf(parameter.type);
  return S_OK;
}

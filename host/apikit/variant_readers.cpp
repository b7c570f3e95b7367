#include "apikit/variant_readers.h"

#include <cmath>
#include <new>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "platform/atl/com_bstr.h"

namespace {

bool IsNumber(VARTYPE type) {
  switch (type) {
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_UINT:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DECIMAL:
      return true;
    default:
      return false;
  }
}

// Reads the text, or else leaves the plain value for the caller to look at.
HRESULT SplitOffText(const VARIANT& value, std::wstring& text, CComVariant& plain, bool& isText) {
  text.clear();
  isText = false;
  KX_REQUIRE(!KxIsMissing(value), E_INVALIDARG);
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  isText = plain.vt == VT_BSTR;
  if (isText) {
    text = BstrView(plain.bstrVal);
  }
  return S_OK;
}

HRESULT ChangeNumberType(CComVariant& plain, VARTYPE type) {
  const HRESULT changed = IsNumber(plain.vt) ? plain.ChangeType(type) : DISP_E_TYPEMISMATCH;
  return SUCCEEDED(changed)
             ? changed
             : KxRefuseUnconverted(changed, plain, type, L"a number or a text", L"nor a text");
}

HRESULT RefuseMissing() {
  return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven);
}

// The same for a reader that needs a value, and says so of one that was left out; one that only
// asks whether a value is a text goes on without it, and says nothing.
HRESULT SplitOffGivenText(const VARIANT& value, std::wstring& text, CComVariant& plain,
                          bool& isText) {
  const HRESULT split = SplitOffText(value, text, plain, isText);
  return split == E_INVALIDARG && KxIsMissing(value) ? RefuseMissing() : split;
}

}  // namespace

namespace {

// A client can tie its VARIANTs into a ring, so the nesting is followed only this far.
constexpr int kDeepestNesting = 16;

}  // namespace

const VARIANT* KxInnermostVariant(const VARIANT& value) {
  const VARIANT* inner = &value;
  for (int depth = 0; inner && depth < kDeepestNesting; ++depth) {
    if (inner->vt != (VT_BYREF | VT_VARIANT)) {
      return inner;
    }
    inner = inner->pvarVal;
  }
  return nullptr;
}

bool KxIsMissing(const VARIANT& value) {
  const VARIANT* inner = KxInnermostVariant(value);
  return inner && (inner->vt == VT_EMPTY || inner->vt == VT_NULL ||
                   (inner->vt == VT_ERROR && inner->scode == DISP_E_PARAMNOTFOUND));
}

namespace {

HRESULT StringOrLong(const VARIANT& value, std::wstring& text, LONG& number, bool& isText) {
  number = 0;
  CComVariant plain;
  KX_TRY(SplitOffGivenText(value, text, plain, isText));
  if (!isText) {
    KX_TRY(ChangeNumberType(plain, VT_I4));
    number = plain.lVal;
  }
  return S_OK;
}

HRESULT StringOrDouble(const VARIANT& value, std::wstring& text, double& number, bool& isText) {
  number = 0;
  CComVariant plain;
  KX_TRY(SplitOffGivenText(value, text, plain, isText));
  if (!isText) {
    KX_TRY(ChangeNumberType(plain, VT_R8));
    KX_REQUIRE(std::isfinite(plain.dblVal),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite));
    number = plain.dblVal;
  }
  return S_OK;
}

HRESULT StringOrObject(const VARIANT& value, std::wstring& text, CComPtr<IUnknown>& object,
                       bool& isText) {
  object = nullptr;
  CComVariant plain;
  KX_TRY(SplitOffGivenText(value, text, plain, isText));
  if (!isText) {
    KX_REQUIRE(plain.vt == VT_DISPATCH || plain.vt == VT_UNKNOWN, DISP_E_TYPEMISMATCH);
    object = plain.vt == VT_DISPATCH ? plain.pdispVal : plain.punkVal;
  }
  return S_OK;
}

HRESULT StringOrObjectOrLong(const VARIANT& value, std::wstring& text, CComPtr<IUnknown>& object,
                             LONG& number, bool& isText) {
  number = 0;
  const HRESULT result = StringOrObject(value, text, object, isText);
  if (result == DISP_E_TYPEMISMATCH) {
    return StringOrLong(value, text, number, isText);
  }
  KX_TRY(result);
  return isText || object ? S_OK : RefuseMissing();
}

}  // namespace

namespace KxUtil {

HRESULT DereferenceVariant(const VARIANT& value, CComVariant& plain) {
  const VARIANT* inner = KxInnermostVariant(value);
  KX_REQUIRE(inner && (!(inner->vt & VT_BYREF) || inner->byref),
             KxTellRefusedValue(KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongType,
                                                 L"a reference that leads to no value"),
                                value));
  // A value that could not be made for want of memory holds that failure in its place.
  KX_REQUIRE(inner->vt != VT_ERROR || inner->scode != E_OUTOFMEMORY, E_OUTOFMEMORY);
  // A type that no VARIANT has cannot be copied; the code stays, and the reason names the type.
  const HRESULT copied = plain.CopyIndirect(inner);
  if (copied == DISP_E_BADVARTYPE || copied == E_INVALIDARG) {
    return KxTellRefusedValue(KxRefuseArgument(copied, {}, KxArgumentFault::kWrongType,
                                               L"a value of a type that is not known"),
                              value);
  }
  return copied;
}

bool GetString(const VARIANT& value, std::wstring& text) {
  CComVariant plain;
  bool isText = false;
  const HRESULT split = SplitOffText(value, text, plain, isText);
  // A text that could not be copied for want of memory is no value of another type: the call
  // fails for the memory, as the slot answers it.
  if (split == E_OUTOFMEMORY)
    throw std::bad_alloc();
  return SUCCEEDED(split) && isText;
}

HRESULT ReadString(const VARIANT& value, std::wstring& text, bool& isText) {
  CComVariant plain;
  const HRESULT split = SplitOffText(value, text, plain, isText);
  return split == E_INVALIDARG && KxIsMissing(value) ? S_OK : split;
}

// Each tells the value that it refused, for the outermost call to name.
HRESULT GetStringOrLong(const VARIANT& value, std::wstring& text, LONG& number, bool& isText) {
  return KxTellRefusedValue(StringOrLong(value, text, number, isText), value);
}

HRESULT GetStringOrDouble(const VARIANT& value, std::wstring& text, double& number, bool& isText) {
  return KxTellRefusedValue(StringOrDouble(value, text, number, isText), value);
}

HRESULT GetStringOrObject(const VARIANT& value, std::wstring& text, CComPtr<IUnknown>& object,
                          bool& isText) {
  return KxTellRefusedValue(StringOrObject(value, text, object, isText), value);
}

HRESULT GetStringOrObjectOrLong(const VARIANT& value, std::wstring& text, CComPtr<IUnknown>& object,
                                LONG& number, bool& isText) {
  return KxTellRefusedValue(StringOrObjectOrLong(value, text, object, number, isText), value);
}

}  // namespace KxUtil

/*
 * Copies, converts and hands over VARIANT values without throwing. Constructors start from an
 * empty value and record a failure in the value itself through KeepFailure. ChangeType, Detach and
 * CopyTo later look for a recorded lack of memory and return it as their result.
 */
#include "platform/atl/com_variant.h"

#include <utility>

#include "platform/atl/com_bstr.h"

namespace {

// mingw-w64 declares the source of a copy without `const`.
VARIANT* AsSource(const VARIANT* value) {
  return const_cast<VARIANT*>(value);
}

// OLE Automation follows a null reference without looking.
bool LeadsToValue(const VARIANT* value) {
  // Follows one reference to another VARIANT, then checks what that holds. A null pvarVal fails,
  // and so does an inner VT_BYREF value whose pointer is null.
  if (value && value->vt == (VT_BYREF | VT_VARIANT)) {
    value = value->pvarVal;
  }
  return value && (!(value->vt & VT_BYREF) || value->byref);
}

}  // namespace

CComVariant::CComVariant(const VARIANT& other) : CComVariant() {
  KeepFailure(Copy(&other));
}

CComVariant::CComVariant(short value) : CComVariant() {
  vt = VT_I2;
  iVal = value;
}

CComVariant::CComVariant(double value) : CComVariant() {
  vt = VT_R8;
  dblVal = value;
}

CComVariant::CComVariant(const wchar_t* text) : CComVariant(std::wstring_view(text ? text : L"")) {}

CComVariant::CComVariant(std::wstring_view text) : CComVariant() {
  vt = VT_BSTR;
  // If the copy fails, VT_ERROR replaces VT_BSTR, so Clear finds no text to free.
  KeepFailure(CopyToBstr(text, &bstrVal));
}

CComVariant::CComVariant(IDispatch* object) : CComVariant() {
  vt = VT_DISPATCH;
  // The temporary adds a reference and Detach keeps it, so this value owns one that Clear
  // releases.
  pdispVal = CComPtr(object).Detach();
}

CComVariant::CComVariant(IUnknown* object) : CComVariant() {
  vt = VT_UNKNOWN;
  punkVal = CComPtr(object).Detach();
}

CComVariant::CComVariant(SAFEARRAY* array) : CComVariant() {
  VARTYPE elementType = VT_EMPTY;
  const HRESULT result = SafeArrayGetVartype(array, &elementType);
  vt = VT_ARRAY | elementType;
  KeepFailure(FAILED(result) ? result : SafeArrayCopy(array, &parray));
}

CComVariant& CComVariant::operator=(CComVariant other) noexcept {
  // Swaps the plain VARIANT parts. Swapping as CComVariant would call this operator again without
  // end.
  std::swap<VARIANT>(*this, other);
  return *this;
}

HRESULT CComVariant::Copy(const VARIANT* source) {
  return source ? VariantCopy(this, AsSource(source)) : E_INVALIDARG;
}

HRESULT CComVariant::CopyIndirect(const VARIANT* source) {
  return LeadsToValue(source) ? VariantCopyInd(this, AsSource(source)) : E_INVALIDARG;
}

HRESULT CComVariant::ChangeType(VARTYPE type, const VARIANT* source) {
  // Copying first turns away the malformed references that a conversion would follow.
  CComVariant value;
  const HRESULT result = value.CopyIndirect(source ? source : this);
  if (FAILED(result))
    return result;
  // A value that could not be made for want of memory has nothing to convert.
  if (value.IsExhausted())
    return E_OUTOFMEMORY;
  // The invariant locale makes the text "1.5" convert to the number 1.5 even where the user's
  // decimal sign is a comma.
  return VariantChangeTypeEx(this, &value, LOCALE_INVARIANT, 0, type);
}

HRESULT CComVariant::Attach(VARIANT* source) {
  if (!source) {
    return E_INVALIDARG;
  }
  CComVariant taken;
  // The source receives the empty value, and the assignment below frees what this object held.
  // Attaching an object to itself keeps its value, which waits in the temporary meanwhile.
  std::swap<VARIANT>(taken, *source);
  *this = std::move(taken);
  return S_OK;
}

HRESULT CComVariant::Detach(VARIANT* target) {
  if (!target) {
    return E_POINTER;
  }
  if (IsExhausted()) {
    *target = {};
    return E_OUTOFMEMORY;
  }
  *target = std::exchange<VARIANT>(*this, {});
  return S_OK;
}

HRESULT CComVariant::CopyTo(VARIANT* target) const {
  if (!target) {
    return E_POINTER;
  }
  VariantInit(target);
  return IsExhausted() ? E_OUTOFMEMORY : VariantCopy(target, AsSource(this));
}

bool CComVariant::IsExhausted() const {
  // Other errors are ordinary values: Missing() is VT_ERROR too, but can be copied and handed out.
  return vt == VT_ERROR && scode == E_OUTOFMEMORY;
}

void CComVariant::KeepFailure(HRESULT result) {
  if (FAILED(result)) {
    vt = VT_ERROR;
    scode = result;
  }
}

#include "core/arguments/safe_array.h"

#include "apikit/argument_refusal.h"
#include "platform/atl/com_bstr.h"

namespace {

constexpr UINT kFirstDimension = 1;

HRESULT RefuseElementType() {
  return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongType,
                          L"an array of another element type");
}

}  // namespace

KxSafeArrayCore::~KxSafeArrayCore() {
  Drop();
}

SAFEARRAY* KxSafeArrayCore::GetArray() {
  if (array_) {
    return array_;
  }
  // Not SafeArrayCreateVector, whose arrays need not be able to grow.
  SAFEARRAYBOUND bound{static_cast<ULONG>(std::max<size_t>(ItemCount(), 1)), 0};
  array_ = SafeArrayCreate(type_, 1, &bound);
  owns_ = true;
  if (array_ && (FAILED(Lock()) || FAILED(StoreItems()))) {
    Drop();
  }
  return array_;
}

HRESULT KxSafeArrayCore::GetCount(LONG& count) {
  count = 0;
  KX_REQUIRE(GetArray(), E_FAIL);

  LONG lower = 0;
  LONG upper = 0;
  KX_TRY(SafeArrayGetLBound(array_, kFirstDimension, &lower));
  KX_TRY(SafeArrayGetUBound(array_, kFirstDimension, &upper));
  count = static_cast<LONG>(LONGLONG{upper} - lower + 1);
  return S_OK;
}

HRESULT KxSafeArrayCore::Lock() {
  if (!GetArray() || data_) {
    return S_OK;
  }
  KX_REQUIRE(HasOwnElementType(), RefuseElementType());
  KX_TRY(SafeArrayAccessData(array_, &data_));
  // An array without elements may have no storage, and then nothing would remember the lock.
  return data_ ? S_OK : SafeArrayUnaccessData(array_);
}

SAFEARRAY* KxSafeArrayCore::Detach() {
  GetArray();
  Unlock();
  return std::exchange(array_, nullptr);
}

SAFEARRAY** KxSafeArrayCore::Receive() {
  Drop();
  owns_ = true;
  return &array_;
}

void KxSafeArrayCore::AttachClientArray(SAFEARRAY*& client) {
  array_ = client;
  client = GetArray();
  owns_ = false;
}

HRESULT KxSafeArrayCore::LockAtLeast(size_t count) {
  LONG present = 0;
  KX_TRY(GetCount(present));
  KX_REQUIRE(HasOwnElementType(), RefuseElementType());

  const bool tooShort = std::cmp_less(present, count);
  if (tooShort) {
    KX_TRY(Grow(count));
  }
  KX_TRY(Lock());
  KX_REQUIRE(data_ || count == 0, E_INVALIDARG);
  return tooShort ? S_FALSE : S_OK;
}

bool KxSafeArrayCore::HasOwnElementType() const {
  VARTYPE type = VT_EMPTY;
  return SUCCEEDED(SafeArrayGetVartype(array_, &type)) && type == type_ &&
         array_->cbElements == elementSize_;
}

HRESULT KxSafeArrayCore::Grow(size_t count) {
  KX_REQUIRE(SafeArrayGetDim(array_) == 1,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                              L"an array of one dimension is needed"));
  SAFEARRAYBOUND bound{static_cast<ULONG>(count), 0};
  KX_TRY(SafeArrayGetLBound(array_, kFirstDimension, &bound.lLbound));
  Unlock();
  return SafeArrayRedim(array_, &bound);
}

void KxSafeArrayCore::Unlock() {
  if (std::exchange(data_, nullptr)) {
    SafeArrayUnaccessData(array_);
  }
}

void KxSafeArrayCore::Drop() {
  Unlock();
  if (array_ && owns_) {
    SafeArrayDestroy(array_);
  }
  array_ = nullptr;
}

HRESULT KxReplaceBstr(BSTR& element, const std::wstring& text) {
  CComBSTR copy(text);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  CComBSTR former;
  former.Attach(std::exchange(element, copy.Detach()));
  return S_OK;
}

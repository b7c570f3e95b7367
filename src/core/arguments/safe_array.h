#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "apikit/early_return.h"
#include "platform/atl/com_safe_array.h"

// The part of a SAFEARRAY helper that does not depend on the element's C++ type.
class KxSafeArrayCore {
 public:
  KxSafeArrayCore(const KxSafeArrayCore&) = delete;
  KxSafeArrayCore& operator=(const KxSafeArrayCore&) = delete;

  // Makes the array on first use, with one zero element when there are no items. Null on failure.
  SAFEARRAY* GetArray();
  HRESULT GetCount(LONG& count);

  // Opens the elements to ElementAt. E_INVALIDARG for an array of another element type.
  HRESULT Lock();

  // Passes the array to the caller.
  SAFEARRAY* Detach();

  // Where a service may write an array for this helper to own.
  SAFEARRAY** Receive();

 protected:
  KxSafeArrayCore(VARTYPE type, ULONG elementSize) : type_(type), elementSize_(elementSize) {}
  ~KxSafeArrayCore();

  void AttachClientArray(SAFEARRAY*& client);

  // Locks the array, grown to the count if it is shorter, which S_FALSE reports.
  HRESULT LockAtLeast(size_t count);

  void* Data() const { return data_; }

 private:
  virtual size_t ItemCount() const = 0;
  virtual HRESULT StoreItems() = 0;

  bool HasOwnElementType() const;
  HRESULT Grow(size_t count);
  void Unlock();
  void Drop();

  const VARTYPE type_;
  const ULONG elementSize_;
  SAFEARRAY* array_ = nullptr;
  bool owns_ = true;
  void* data_ = nullptr;
};

// Puts a copy of the text in the place of an array's string.
HRESULT KxReplaceBstr(BSTR& element, const std::wstring& text);

// A list of values as a one-dimensional SAFEARRAY: its own, or one that a client passed in.
template <class Element, class Value = Element>
class CKxSafeArray final : public KxSafeArrayCore {
 public:
  CKxSafeArray() : KxSafeArrayCore(kElementVarType<Element>, sizeof(Element)) {}
  explicit CKxSafeArray(std::vector<Value> items) : CKxSafeArray() { items_ = std::move(items); }

  // Works on the client's array, which is made if the client has none and stays the client's.
  explicit CKxSafeArray(SAFEARRAY*& client) : CKxSafeArray() { AttachClientArray(client); }

  // Writes the first elements; a longer array keeps its tail. S_FALSE when the array had to grow.
  HRESULT SetElements(const std::vector<Value>& values) {
    const HRESULT locked = LockAtLeast(values.size());
    KX_TRY(locked);
    KX_TRY(Store(values));
    return locked;
  }

  // The index counts from 0 and is not checked. Null when the array cannot be locked.
  Element* ElementAt(size_t index) {
    return SUCCEEDED(Lock()) && Data() ? First() + index : nullptr;
  }

 private:
  size_t ItemCount() const override { return items_.size(); }
  HRESULT StoreItems() override { return Store(items_); }

  Element* First() const { return static_cast<Element*>(Data()); }

  HRESULT Store(const std::vector<Value>& values) {
    if constexpr (kElementVarType<Element> == VT_BSTR) {
      for (size_t index = 0; index < values.size(); ++index) {
        KX_TRY(KxReplaceBstr(First()[index], values[index]));
      }
    } else {
      std::copy(values.begin(), values.end(), First());
    }
    return S_OK;
  }

  std::vector<Value> items_;
};

using CKxBstrSafeArray = CKxSafeArray<BSTR, std::wstring>;
using CKxLongSafeArray = CKxSafeArray<LONG>;
using CKxDoubleSafeArray = CKxSafeArray<double>;
using CKxByteSafeArray = CKxSafeArray<BYTE>;

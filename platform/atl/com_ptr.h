#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/com.h"
#include "platform/interface_id.h"

/// Owns one reference to a COM object.
template <class T>
class CComPtr {
 public:
  CComPtr() = default;
  CComPtr(T* object) : p(object) {
    if (p) {
      p->AddRef();
    }
  }
  CComPtr(const CComPtr& other) : CComPtr(other.p) {}
  CComPtr(CComPtr&& other) noexcept : p(other.Detach()) {}

  template <class Other>
  requires std::convertible_to<Other*, T*> CComPtr(const CComPtr<Other>& other)
      : CComPtr(other.p) {}

  ~CComPtr() { Release(); }

  CComPtr& operator=(CComPtr other) noexcept {
    std::swap(p, other.p);
    return *this;
  }

  operator T*() const { return p; }
  T* operator->() const { return p; }
  T& operator*() const { return *p; }

  /// The address for an out argument. What was held is released first.
  T** operator&() {
    Release();
    return &p;
  }

  void Release() { Attach(nullptr); }

  /// Takes over a reference that the caller owns.
  void Attach(T* object) {
    if (T* previous = std::exchange(p, object)) {
      previous->Release();
    }
  }

  [[nodiscard]] T* Detach() { return std::exchange(p, nullptr); }

  /// Hands out a new reference, or null if none is held.
  template <class Target>
  requires std::convertible_to<T*, Target*> HRESULT CopyTo(Target** target)
  const {
    if (!target) {
      return E_POINTER;
    }
    *target = CComPtr(p).Detach();
    return S_OK;
  }

  /// Asks for the interface that `target` points to. A null pointer has no interfaces.
  template <class Target>
  HRESULT QueryInterface(Target** target) const {
    if (!target) {
      return E_POINTER;
    }
    *target = nullptr;
    return p ? p->QueryInterface(IidOf<Target>(), reinterpret_cast<void**>(target)) : E_NOINTERFACE;
  }

  /// Whether both are interfaces of one object, or both null.
  bool IsEqualObject(IUnknown* other) const {
    CComPtr<IUnknown> identity, otherIdentity;
    QueryInterface(&identity);
    CComPtr<IUnknown>(other).QueryInterface(&otherIdentity);
    return identity.p == otherIdentity.p;
  }

  T* p = nullptr;
};

/// A CComPtr that asks the object it is given for `T`, and is null if the object has none.
template <class T>
class CComQIPtr : public CComPtr<T> {
 public:
  CComQIPtr() = default;
  CComQIPtr(std::nullptr_t) {}

  template <class Other>
  CComQIPtr(Other* object) {
    if (object) {
      object->QueryInterface(IidOf<T>(), reinterpret_cast<void**>(&this->p));
    }
  }

  template <class Other>
  CComQIPtr(const CComPtr<Other>& object) : CComQIPtr(object.p) {}
};

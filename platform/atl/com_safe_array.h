#pragma once

#include <algorithm>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/com.h"

/// The VARTYPE of an array's elements.
template <class T>
inline constexpr VARTYPE kElementVarType = VT_EMPTY;
template <>
inline constexpr VARTYPE kElementVarType<BYTE> = VT_UI1;
template <>
inline constexpr VARTYPE kElementVarType<LONG> = VT_I4;
template <>
inline constexpr VARTYPE kElementVarType<float> = VT_R4;
template <>
inline constexpr VARTYPE kElementVarType<double> = VT_R8;
template <>
inline constexpr VARTYPE kElementVarType<VARIANT_BOOL> = VT_BOOL;
template <>
inline constexpr VARTYPE kElementVarType<BSTR> = VT_BSTR;
template <>
inline constexpr VARTYPE kElementVarType<VARIANT> = VT_VARIANT;
template <>
inline constexpr VARTYPE kElementVarType<IDispatch*> = VT_DISPATCH;
template <>
inline constexpr VARTYPE kElementVarType<IUnknown*> = VT_UNKNOWN;

/// Whether `array` has one dimension and elements of that type. Null is no vector.
bool IsSafeArrayVector(SAFEARRAY* array, VARTYPE elementType);

/// The elements of somebody else's array; none unless it is a vector of `T`.
template <class T>
std::span<T> SafeArrayElements(SAFEARRAY* array) {
  if (!IsSafeArrayVector(array, kElementVarType<T>)) {
    return {};
  }
  return {static_cast<T*>(array->pvData), array->rgsabound[0].cElements};
}

/// Owns a one-dimensional SAFEARRAY, which in turn owns any texts and objects stored in it.
template <class T>
class CComSafeArray {
  static_assert(kElementVarType<T> != VT_EMPTY, "not an automation type");

 public:
  CComSafeArray() = default;
  /// Left null when memory runs out.
  explicit CComSafeArray(ULONG count, LONG lowerBound = 0) { Create(count, lowerBound); }
  CComSafeArray(CComSafeArray&& other) noexcept : m_psa(other.Detach()) {}
  ~CComSafeArray() { Destroy(); }

  CComSafeArray& operator=(CComSafeArray other) noexcept {
    std::swap(m_psa, other.m_psa);
    return *this;
  }

  /// Makes `count` zeroed elements.
  HRESULT Create(ULONG count, LONG lowerBound = 0) {
    Attach(SafeArrayCreateVector(kElementVarType<T>, lowerBound, count));
    return m_psa ? S_OK : E_OUTOFMEMORY;
  }

  /// Makes a zero-based array of these numbers.
  HRESULT Assign(std::span<const T> values) requires std::is_arithmetic_v<T> {
    const HRESULT result = Create(static_cast<ULONG>(values.size()));
    if (SUCCEEDED(result)) {
      std::ranges::copy(values, begin());
    }
    return result;
  }

  /// E_INVALIDARG unless `array` is a vector of `T`.
  HRESULT CopyFrom(SAFEARRAY* array) {
    if (!IsSafeArrayVector(array, kElementVarType<T>)) {
      return E_INVALIDARG;
    }
    return array == m_psa ? S_OK : SafeArrayCopy(array, &*this);
  }

  HRESULT CopyTo(SAFEARRAY** target) const { return SafeArrayCopy(m_psa, target); }

  void Destroy() { Attach(nullptr); }
  void Attach(SAFEARRAY* array) { SafeArrayDestroy(std::exchange(m_psa, array)); }
  [[nodiscard]] SAFEARRAY* Detach() { return std::exchange(m_psa, nullptr); }

  operator SAFEARRAY*() const { return m_psa; }

  /// The address for an out argument. What was held is destroyed first.
  SAFEARRAY** operator&() {
    Destroy();
    return &m_psa;
  }

  /// The address for an in-out argument.
  SAFEARRAY** GetSafeArrayPtr() { return &m_psa; }

  std::span<T> Elements() const { return SafeArrayElements<T>(m_psa); }
  ULONG GetCount() const { return static_cast<ULONG>(Elements().size()); }
  T* begin() const { return Elements().data(); }
  T* end() const { return begin() + GetCount(); }

  /// Counts from 0, whatever the lower bound.
  template <class Index>
  T& operator[](Index index) const {
    return Elements()[index];
  }

  SAFEARRAY* m_psa = nullptr;
};

#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/atl/com_ptr.h"
#include "platform/com.h"

/// Owns a VARIANT. It never throws: a constructor that fails leaves VT_ERROR with the reason.
class CComVariant : public VARIANT {
 public:
  CComVariant() : VARIANT{} {}
  CComVariant(const VARIANT& other);
  CComVariant(const CComVariant& other) : CComVariant(static_cast<const VARIANT&>(other)) {}
  CComVariant(CComVariant&& other) noexcept : VARIANT(other) { other.vt = VT_EMPTY; }

  CComVariant(short value);
  CComVariant(double value);
  CComVariant(const wchar_t* text);
  CComVariant(std::wstring_view text);
  CComVariant(const std::wstring& text) : CComVariant(std::wstring_view(text)) {}
  CComVariant(IDispatch* object);
  CComVariant(IUnknown* object);
  /// Holds a copy of the array.
  CComVariant(SAFEARRAY* array);

  template <class T>
  CComVariant(const CComPtr<T>& object) : CComVariant(object.p) {}

  /// A template, so that a pointer of the wrong type is not taken for a truth value.
  template <std::same_as<bool> Bool>
  CComVariant(Bool value) : CComVariant() {
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  }

  /// `type` is VT_I4 or VT_ERROR. A template, because LONG is `int` on only one of the builds.
  template <class Integer>
  requires std::same_as<Integer, int> || std::same_as<Integer, LONG> || std::is_enum_v<Integer>
  CComVariant(Integer value, VARTYPE type = VT_I4) : CComVariant() {
    vt = type;
    lVal = static_cast<LONG>(value);
  }

  /// What a client passes in the place of an optional argument that it leaves out.
  static CComVariant Missing() { return {DISP_E_PARAMNOTFOUND, VT_ERROR}; }

  ~CComVariant() { Clear(); }

  CComVariant& operator=(CComVariant other) noexcept;

  HRESULT Clear() { return vt == VT_EMPTY ? S_OK : VariantClear(this); }
  HRESULT Copy(const VARIANT* source);
  /// Copies the value that `source` holds or refers to.
  HRESULT CopyIndirect(const VARIANT* source);
  /// Converts `source`, or else this value, whatever the user's locale.
  HRESULT ChangeType(VARTYPE type, const VARIANT* source = nullptr);

  /// Takes over the value of `source`, which is left empty.
  HRESULT Attach(VARIANT* source);
  /// Moves the value to an out argument, whose old content is not looked at. A value that could
  /// not be made for want of memory is not handed out: that is the result.
  HRESULT Detach(VARIANT* target);
  /// Copies the value to an out argument, whose old content is not looked at; as Detach fails.
  HRESULT CopyTo(VARIANT* target) const;

 private:
  bool IsExhausted() const;
  void KeepFailure(HRESULT result);
};

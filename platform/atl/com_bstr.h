#pragma once

#include <string_view>
#include <utility>

#include "platform/com.h"

/// The characters of a BSTR; none for null.
inline std::wstring_view BstrView(BSTR text) {
  return text ? std::wstring_view(text, SysStringLen(text)) : std::wstring_view(L"");
}

/// Hands `text` out as a new BSTR.
HRESULT CopyToBstr(std::wstring_view text, BSTR* target);

/// Owns a BSTR. It never throws: when memory runs out it is left null.
class CComBSTR {
 public:
  CComBSTR() = default;
  CComBSTR(const wchar_t* text) : m_str(SysAllocString(text)) {}
  explicit CComBSTR(std::wstring_view text) { CopyToBstr(text, &m_str); }
  CComBSTR(const CComBSTR& other) { other.CopyTo(&m_str); }
  CComBSTR(CComBSTR&& other) noexcept : m_str(other.Detach()) {}
  ~CComBSTR() { Empty(); }

  CComBSTR& operator=(CComBSTR other) noexcept {
    std::swap(m_str, other.m_str);
    return *this;
  }

  operator BSTR() const { return m_str; }
  std::wstring_view View() const { return BstrView(m_str); }
  UINT Length() const { return SysStringLen(m_str); }

  /// The address for an out argument. What was held is freed first.
  BSTR* operator&() {
    Empty();
    return &m_str;
  }

  void Empty() { Attach(nullptr); }
  void Attach(BSTR text) { SysFreeString(std::exchange(m_str, text)); }
  [[nodiscard]] BSTR Detach() { return std::exchange(m_str, nullptr); }

  /// Hands out a copy; that of null is null.
  HRESULT CopyTo(BSTR* target) const;

  bool operator==(const CComBSTR& other) const { return View() == other.View(); }
  bool operator==(const wchar_t* text) const { return View() == (text ? text : L""); }

  BSTR m_str = nullptr;
};

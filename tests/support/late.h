#pragma once

#include <string>
#include <vector>

#include "platform/atl/com_variant.h"
#include "support/calls.h"

// A value as a script has it, whose members are called by name. The first failure of a chain of
// calls is kept; reading a value from it fails the test.
//
//   EXPECT_EQ(Late(part)(L"WorkPlanes")(L"Item", 1)(L"Name").Text(), L"YZ Plane");
//   ASSERT_OK(Late(plane).Put(L"Name", L"Lid"));
//   EXPECT_HR(Late(planes)(L"Item", 9).Result(), E_INVALIDARG);
class Late {
 public:
  template <class Pointer>
  explicit Late(const Pointer& object) : value_(::As<IDispatch>(object)) {}

  // Reads a property or calls a method.
  template <class... Arguments>
  Late operator()(const wchar_t* name, const Arguments&... arguments) const {
    return Invoke(name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {ToVariant(arguments)...});
  }

  template <class Value>
  HRESULT Put(const wchar_t* name, const Value& value) const {
    return Assign(name, value).Result();
  }
  // The same, keeping what a failure says.
  template <class Value>
  Late Assign(const wchar_t* name, const Value& value) const {
    return Invoke(name, DISPATCH_PROPERTYPUT, {ToVariant(value)});
  }

  // For a member that failed, its own HRESULT in place of DISP_E_EXCEPTION.
  HRESULT Result() const { return result_; }
  // For a member that failed, what its exception says.
  const std::wstring& Description() const { return description_; }

  CComVariant Value() const;
  double Number() const { return ValueAs(VT_R8).dblVal; }
  LONG Integer() const { return ValueAs(VT_I4).lVal; }
  bool Flag() const { return ValueAs(VT_BOOL).boolVal != VARIANT_FALSE; }
  std::wstring Text() const;
  CComPtr<IDispatch> Object() const;

  template <class Interface>
  CComPtr<Interface> As() const {
    return ::As<Interface>(Object());
  }

 private:
  Late(HRESULT result, CComVariant value, std::wstring description = {})
      : result_(result), value_(std::move(value)), description_(std::move(description)) {}

  static CComVariant ToVariant(const Late& value) { return value.Value(); }
  template <class Other>
  static CComVariant ToVariant(const Other& value) {
    return CComVariant(value);
  }

  Late Invoke(const wchar_t* name, WORD flags, std::vector<CComVariant> arguments) const;
  CComVariant ValueAs(VARTYPE type) const;

  HRESULT result_ = S_OK;
  CComVariant value_;
  std::wstring description_;
};

// What the error object that the last failed member left says, as a client that binds early reads
// it; empty when there is none. The thread forgets it.
std::wstring ErrorInfoDescription();

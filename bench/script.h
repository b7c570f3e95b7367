#pragma once

#include <initializer_list>
#include <string>

#include "platform/atl/com_variant.h"

// A value as a script holds it, whose members are called by name through `IDispatch`, as a
// script engine calls them: each call looks its name up and then invokes it. A failure throws.
//
//   Script(part)(L"MassProperties")(L"Volume").Number()
class Script {
 public:
  explicit Script(IDispatch* object);
  explicit Script(const CComVariant& value) : value_(value) {}

  // Reads a property or calls a method.
  template <class... Arguments>
  Script operator()(const wchar_t* name, const Arguments&... arguments) const {
    return Call(name, {ToVariant(arguments)...});
  }
  void Put(const wchar_t* name, const CComVariant& value) const;

  const CComVariant& Value() const { return value_; }
  double Number() const;
  std::wstring Text() const;

 private:
  static CComVariant ToVariant(const Script& value) { return value.value_; }
  template <class Other>
  static CComVariant ToVariant(const Other& value) {
    return CComVariant(value);
  }

  Script Call(const wchar_t* name, std::initializer_list<CComVariant> arguments) const;
  Script Invoke(const wchar_t* name, WORD flags, std::initializer_list<CComVariant> arguments,
                bool isPut) const;

  CComVariant value_;
};

// The object that a script starts from.
Script ScriptHost();

#pragma once

#include <initializer_list>
#include <string>

#include "platform/atl/com_variant.h"

// How a script hands its arguments over: as its variables, by reference, as VBScript passes
// them, or as the values of expressions.
enum class ScriptArguments { kByReference, kByValue };

// A value as a script holds it, whose members are called by name through `IDispatch`, as a
// script engine calls them: each call looks its name up and then invokes it. A failure throws.
// What a call answers passes its arguments as this value does.
//
//   Script(part)(L"MassProperties")(L"Volume").Number()
class Script {
 public:
  explicit Script(const CComVariant& value,
                  ScriptArguments arguments = ScriptArguments::kByReference)
      : value_(value), arguments_(arguments) {}

  // Reads a property or calls a method, its arguments in their written order.
  template <class... Arguments>
  Script operator()(const wchar_t* name, const Arguments&... arguments) const {
    return Invoke(name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {ToVariant(arguments)...});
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

  Script Invoke(const wchar_t* name, WORD flags,
                std::initializer_list<CComVariant> arguments) const;

  CComVariant value_;
  ScriptArguments arguments_;
};

// The object that a script starts from.
Script ScriptHost(ScriptArguments arguments = ScriptArguments::kByReference);

// A sketch on the part's XY plane, which is fetched for it by name.
//
//   Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
Script SketchOnXYPlane(const Script& part);

#pragma once

#include <initializer_list>
#include <utility>

#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"

// A value as a script holds it. Each member is found by its name and invoked through IDispatch,
// as a script engine does on every line; a failure throws, as `Check` does.
//
//   const ScriptValue holes = ScriptValue(part)(L"PartFeatures")(L"HoleFeatures");
//   holes(L"AddThroughAllHole1", {placement, CComVariant(L"1 mm"), CComVariant(kDirection)});
class ScriptValue {
 public:
  explicit ScriptValue(CComVariant value) : value_(std::move(value)) {}
  explicit ScriptValue(IDispatch* object) : value_(object) {}

  // Reads a property or calls a method, its arguments in their written order.
  ScriptValue operator()(const wchar_t* name,
                         std::initializer_list<CComVariant> arguments = {}) const;

  const CComVariant& Value() const { return value_; }
  operator const CComVariant&() const { return value_; }
  double Number() const;

 private:
  CComVariant value_;
};

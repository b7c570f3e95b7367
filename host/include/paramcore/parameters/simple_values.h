#pragma once

#include <string>

#include "paramcore/parameters/scalar.h"

// A scalar whose value is simply stored.
template <class Value, RDxValueKind kKind>
class RDxStoredScalar : public RDxScalar {
 public:
  explicit RDxStoredScalar(Value value = {}) : value_(this, std::move(value)) {}

  RDxValueKind GetValueKind() const final { return kKind; }
  const Value& GetValue() const { return *value_; }
  void SetValue(Value value) { value_.Set(std::move(value)); }

 private:
  RDxInput<Value> value_;
};

// A truth value.
class KX_HOST_API RDxBool : public RDxStoredScalar<bool, RDxValueKind::kBoolean> {
  RSE_OBJECT(RDxBool, RDxScalar);
  using RDxStoredScalar::RDxStoredScalar;
};

// A whole number, such as the count of a pattern.
class KX_HOST_API RDxInt : public RDxStoredScalar<int, RDxValueKind::kInteger> {
  RSE_OBJECT(RDxInt, RDxScalar);
  using RDxStoredScalar::RDxStoredScalar;
};

// A text without formatting.
class KX_HOST_API RDxSimpleString : public RDxStoredScalar<std::wstring, RDxValueKind::kText> {
  RSE_OBJECT(RDxSimpleString, RDxScalar);
  using RDxStoredScalar::RDxStoredScalar;
};

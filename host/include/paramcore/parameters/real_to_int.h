#pragma once

#include "paramcore/parameters/real.h"
#include "platform/export.h"

// A real parameter rounded to a whole number, halves away from zero. It refuses a value that is
// not finite or does not fit 32 bits, so an edit that would give one fails.
class KX_HOST_API RDxRealToInt : public RDxNode {
  RSE_OBJECT(RDxRealToInt, RDxNode);

  explicit RDxRealToInt(RDxReal* real) : real_(this, real) {}

  RDxReal* GetReal() const { return real_; }
  int GetValue() const { return *value_; }

 private:
  HRESULT Compute() override;
  bool RefusesFailure(bool) const override { return true; }

  RDxLink<RDxReal> real_;
  RSeField<int> value_{this};
};

// A whole count, such as that of a pattern, which follows its parameter through one
// RDxRealToInt and depends on nothing else.
class KX_HOST_API RDxIntCount : public RDxNode {
  RSE_OBJECT(RDxIntCount, RDxNode);

  explicit RDxIntCount(RDxRealToInt* source) : source_(this, source) {}

  // 0 while the source is gone.
  int GetValue() const { return source_ ? source_->GetValue() : 0; }
  RDxReal* GetParameter() const { return source_ ? source_->GetReal() : nullptr; }

 private:
  RDxLink<RDxRealToInt> source_;
};

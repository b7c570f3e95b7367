#pragma once

#include <string>

#include "paramcore/parameters/param_util.h"

// A length or an angle as a client gave it to a sheet-metal feature: an expression in the
// document's units, which counts when it is not empty, else the value in database units.
struct KxSheetExpression {
  std::wstring text;
  double value = 0.0;

  RDxParameterInput Input() const {
    return text.empty() ? RDxParameterInput(value) : RDxParameterInput(text);
  }
  bool operator==(const KxSheetExpression&) const = default;
};

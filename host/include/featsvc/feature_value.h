#pragma once

#include <string>

#include "paramcore/parameters/param_util.h"

// A value as a client gives it to a feature: a text, which counts when it is not empty, or else a
// number in database units.
struct KxFeatureValue {
  double number = 0;
  std::wstring text;

  RDxParameterInput Input() const {
    return text.empty() ? RDxParameterInput(number) : RDxParameterInput(text);
  }
};

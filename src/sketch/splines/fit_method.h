#pragma once

#include <string_view>

#include "dsgmodel/sketch/spline2.h"
#include "idl/sketch/codes.h"

// E_INVALIDARG for a value that names no fit method, which the refusal of `argument` says.
HRESULT KxToHostFitMethod(FitMethodEnum value, RDxSpline2::FITMETHOD& method,
                          std::wstring_view argument = {});

// E_UNEXPECTED for a method that clients cannot name.
HRESULT KxToClientFitMethod(RDxSpline2::FITMETHOD method, FitMethodEnum& value);

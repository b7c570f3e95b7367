#pragma once

#include "sketch/base/sketch_base.h"

// Reads the points of a new spline, two or more transient points or sketch points, and starts
// adding it to `sketch`; a refusal names `argument`.
HRESULT KxBeginSplineAddition(CKxSketchBase& sketch, IDispatch* points, KxSketchAddition& add,
                              std::wstring_view argument);

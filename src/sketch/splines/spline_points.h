#pragma once

#include "sketch/base/sketch_base.h"

// Reads the points of a new spline, two or more transient points or sketch points, and starts
// adding it to `sketch`.
HRESULT KxBeginSplineAddition(CKxSketchBase& sketch, IDispatch* points, KxSketchAddition& add);

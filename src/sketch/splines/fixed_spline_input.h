#pragma once

#include "platform/com.h"
#include "sketchsvc/spline_operations.h"

// Reads a transient B-spline, and for each of its ends a sketch point unless that is left out.
HRESULT KxGetFixedSplineInput(IDispatch* curve, const VARIANT& startPoint, const VARIANT& endPoint,
                              KxFixedSplineInput& input);

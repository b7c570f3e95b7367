#pragma once

#include "platform/com.h"
#include "sketchsvc/spline_operations.h"

// Reads a transient B-spline, and for each of its ends a sketch point unless that is left out.
HRESULT KxGetFixedSplineInput(IDispatch* curve, const VARIANT& startPoint, const VARIANT& endPoint,
                              KxFixedSplineInput& input);

// E_INVALIDARG for an end that is a point of another sketch than `sketch`, which the refusal names.
HRESULT KxRequireEndsOf(const RDxPlanarSketch& sketch, const KxFixedSplineInput& input);

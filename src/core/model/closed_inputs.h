#pragma once

#include "platform/com.h"

struct ObjectCollection;

// Whether what a client gives as a section, a rail or a boundary is closed.

// A 2D or 3D sketch curve or an edge; E_INVALIDARG for anything else.
HRESULT KxIsClosedCurveInput(IUnknown* curve, bool& closed);

// A path, a profile, an edge loop, or a collection of curves in the order in which they join.
// Any other object is not closed.
HRESULT KxIsClosedLoopInput(IUnknown* input, bool& closed);

// Weaker: true for any single item, and for curves that form one chain, closed or not.
HRESULT KxIsClosedLoopInputList(ObjectCollection* curves, bool& connected);

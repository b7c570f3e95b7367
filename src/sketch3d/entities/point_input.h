#pragma once

#include <string_view>

#include "sketch3dsvc/entity_operations.h"

// What a client may give where a 3D sketch wants a point: where a curve is to stand on the model,
// or only a point of a 3D sketch or a position, as curves that pass through their points take.
enum class KxSketch3dPointKinds {
  kModelPoints,
  kModelAndTransientPoints,
  kSketchAndTransientPoints
};

// Reads a work point, a vertex, a point of a 3D or a 2D sketch, or a transient point, in that
// order. E_FAIL for any other input, but E_INVALIDARG where only sketch and transient points are
// taken. Positions are in the model space of their own part. A refusal names `argument`.
HRESULT KxReadSketch3dPoint(IUnknown* input, KxSketch3dPointKinds kinds,
                            KxSketch3dPointInput& point, std::wstring_view argument);

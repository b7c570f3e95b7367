#pragma once

#include <array>

#include "dsgmodel/sketch/views.h"

// Turns a hint near each of two entities into the point of its rim from which their distance is
// taken; the hint for a line stays. E_FAIL unless they are two arcs, or an arc and a line.
HRESULT KxComputeTangencyPoints(const RDxIGeometry2& first, const RDxIGeometry2& second,
                                std::array<ZmGePoint2d, 2>& points);

#pragma once

#include <optional>
#include <vector>

#include "geomlib/nurb_curve.h"

// How the parameter of a fitted curve grows from one point to the next.
enum class ZmGeFitSpacing {
  kChordLength,
  // With the square root of the distance, which overshoots less at sharp turns.
  kCentripetal,
  kUniform,
};

// A point that a fitted curve passes through.
template <int N>
struct ZmGeFitPoint {
  ZmGePoint<N> position;
  // The derivative to keep there; one of length 1 pulls about as hard as a free one.
  std::optional<ZmGeVector<N>> tangent = std::nullopt;
};

// The cubic spline through the points; a periodic one returns to the first by itself. There is
// none for fewer than two points, or when neighbours coincide.
template <int N>
KX_HOST_API std::optional<ZmGeNurbCurve<N>> ZmGeInterpolate(
    const std::vector<ZmGeFitPoint<N>>& points, bool periodic = false,
    ZmGeFitSpacing spacing = ZmGeFitSpacing::kChordLength);

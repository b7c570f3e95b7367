#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "geomlib/loop.h"
#include "geomlib/tolerance.h"

// How chains of curves lie to one another.
namespace RDxOutlines {

// Ends that lie this close together are joined.
inline constexpr ZmGeTol kJoint(1e-7);

bool IsClosed(const ZmGeLoop2d& chain);

// Whether no curves meet, but for neighbours in a chain at their joint.
bool AreApart(std::span<const ZmGeLoop2d> chains);

// For each of some closed loops that are apart, the positions of those around it, nearest first.
std::vector<std::vector<std::size_t>> FindSurroundings(std::span<const ZmGeLoop2d> loops);

}  // namespace RDxOutlines

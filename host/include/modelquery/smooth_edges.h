#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modelquery/entity.h"
#include "platform/export.h"

namespace mix {

// The run of edges that continue `edge` smoothly through their shared vertices, one way and then
// the other, `edge` first; only `edge` where none does. Empty for an edge that does not exist.
KX_HOST_API std::vector<MIxEDGE> find_smooth_edge_seq(const MIxEDGE& edge);

// Whether the edges, in their order, run one into the next at a shared vertex without a corner.
// Nothing when an edge is neither a line nor a circle.
KX_HOST_API std::optional<bool> is_smooth_run(std::span<const MIxEDGE> edges);

// The length of an edge; 0 for one that does not exist.
KX_HOST_API double edge_length(const MIxEDGE& edge);

}  // namespace mix

#pragma once

#include <vector>

#include "modelquery/entity.h"
#include "platform/export.h"

namespace mix {

// The run of edges that continue `edge` smoothly through their shared vertices, one way and then
// the other, `edge` first; only `edge` where none does. Empty for an edge that does not exist.
KX_HOST_API std::vector<MIxEDGE> find_smooth_edge_seq(const MIxEDGE& edge);

// The length of an edge; 0 for one that does not exist.
KX_HOST_API double edge_length(const MIxEDGE& edge);

}  // namespace mix

#pragma once

#include <optional>
#include <vector>

#include "dsgmodel/profile/loop.h"
#include "modelquery/primitives.h"
#include "platform/export.h"

// From curves to loops, and from loops to regions.
namespace RDxProfileUtil {

// Whether this is a curve that a profile can follow: no construction, handle or endless line.
KX_HOST_API bool IsTraversable(const RDxSketchOccGeom& geometry);

// The material that closed loops bound, an island being a region of its own. Nothing when curves
// cross or touch.
KX_HOST_API std::optional<std::vector<MIxRegion>> BuildRegions(const RDxLoops& closedLoops);

}  // namespace RDxProfileUtil

#pragma once

#include <vector>

#include "dsgmodel/feature.h"
#include "geomlib/bound_block.h"
#include "modelquery/entity.h"
#include "paramcore/browser_collector.h"

// What the features gathered under a group made, as their shapes stand now. A member that is a
// group itself gives what its own members made; members that are no features give nothing.
namespace RDxKxUtil {

// Member by member in browser order.
KX_HOST_API std::vector<MIxENTITY> GetFacesOfGroup(const RDxBrowserCollector& group);
// Each body once, in the order first met.
KX_HOST_API RDxBodies GetBodiesOfGroup(const RDxBrowserCollector& group);
// The smallest box along the axes that holds the faces of the members; empty without faces.
KX_HOST_API ZmGeBoundBlock3d GetBoundsOfGroup(const RDxBrowserCollector& group);

}  // namespace RDxKxUtil

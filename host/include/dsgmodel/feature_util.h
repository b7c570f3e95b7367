#pragma once

#include "paramcore/node_set.h"

namespace RDxFeatureUtil {

// What users see of all that is built on the node: its nearest dependents in the browser.
KX_HOST_API RDxNodeSet GetConsumerSet(const RDxNode& node);

// Whether a shared node could go back to its one consumer.
KX_HOST_API bool CanRemoveTopLevelBrowserNode(const RDxNode& node);

}  // namespace RDxFeatureUtil

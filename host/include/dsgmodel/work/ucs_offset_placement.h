#pragma once

#include "paramcore/constraint.h"

// Places the planes, the axes and the origin of a user coordinate system.
class KX_HOST_API RDxUCSOffsetPlacement : public RDxConstraint {
  RSE_OBJECT(RDxUCSOffsetPlacement, RDxConstraint);
};

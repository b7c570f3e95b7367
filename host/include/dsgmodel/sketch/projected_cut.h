#pragma once

#include "paramcore/constraint.h"
#include "platform/export.h"

// The section of a part by the plane of a sketch. The curves that show it depend on it.
class KX_HOST_API RDxProjectCutEdges : public RDxConstraint {
  RSE_OBJECT(RDxProjectCutEdges, RDxConstraint);
};

#pragma once

#include "paramcore/constraint.h"

// Occurrences that repeat others.
class KX_HOST_API RDxComponentPattern : public RDxConstraint {
  RSE_OBJECT(RDxComponentPattern, RDxConstraint);
};

#pragma once

#include "paramcore/constraint.h"

// A plane on which annotations lie.
class KX_HOST_API DUx3daOrientedPlaneConstraint : public RDxConstraint {
  RSE_OBJECT(DUx3daOrientedPlaneConstraint, RDxConstraint);
};

// A direction from which annotations are read.
class KX_HOST_API DUx3daView : public RDxConstraint {
  RSE_OBJECT(DUx3daView, RDxConstraint);
};

#pragma once

#include "paramcore/constraint.h"

// A relation between occurrences.
class KX_HOST_API RDxAssyConstraint : public RDxConstraint {
  RSE_OBJECT(RDxAssyConstraint, RDxConstraint);
};

// Several such relations that act as one.
class KX_HOST_API RDxCompositeAssyConstraint : public RDxConstraint {
  RSE_OBJECT(RDxCompositeAssyConstraint, RDxConstraint);
};

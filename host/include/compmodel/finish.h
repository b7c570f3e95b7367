#pragma once

#include "paramcore/constraint.h"

// A treatment that is given to faces.
class KX_HOST_API CMxFinishConstraint : public RDxConstraint {
  RSE_OBJECT(CMxFinishConstraint, RDxConstraint);
};

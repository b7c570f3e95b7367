#include "asmmodel/constraints.h"

RSE_DEFINE_OBJECT(RDxAssyConstraint);
RSE_DEFINE_OBJECT(RDxCompositeAssyConstraint);

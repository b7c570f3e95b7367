#include "annomodel/planes.h"

RSE_DEFINE_OBJECT(DUx3daOrientedPlaneConstraint);
RSE_DEFINE_OBJECT(DUx3daView);

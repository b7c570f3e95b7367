/*
 * Supplies the object definition of RDxConstraint and adds no behaviour here.
 */
#include "paramcore/constraint.h"

RSE_DEFINE_OBJECT(RDxConstraint);

/*
 * Holds just the object definitions of the work definition and its plane, line and point
 * constraints.
 */
#include "dsgmodel/work/definition.h"

RSE_DEFINE_OBJECT(RDxWorkDefinition);
RSE_DEFINE_OBJECT(RDxPlaneConstraint);
RSE_DEFINE_OBJECT(RDxLineConstraint);
RSE_DEFINE_OBJECT(RDxPointConstraint);

/*
 * Supplies the stored-object definition of the component pattern class.
 */
#include "compmodel/component_pattern.h"

RSE_DEFINE_OBJECT(RDxComponentPattern);

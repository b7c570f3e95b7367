/*
 * Holds only the RSE_DEFINE_OBJECT definition for RDxClearanceAttribute.
 */
#include "dsgmodel/features/placed/clearance.h"

RSE_DEFINE_OBJECT(RDxClearanceAttribute);

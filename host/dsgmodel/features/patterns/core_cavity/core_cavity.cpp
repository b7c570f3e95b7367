/*
 * Holds only the RSE_DEFINE_OBJECT definition for RDxMatchedBody, with no other behaviour.
 */
#include "dsgmodel/features/patterns/core_cavity/core_cavity.h"

RSE_DEFINE_OBJECT(RDxMatchedBody);

/*
 * Holds the RSE_DEFINE_OBJECT definition of RDxFeature and nothing else.
 */
#include "dsgmodel/feature.h"

RSE_DEFINE_OBJECT(RDxFeature);

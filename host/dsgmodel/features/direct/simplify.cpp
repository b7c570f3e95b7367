/*
 * Holds the RSE_DEFINE_OBJECT definition of RDxPartSimplifySettings and nothing else.
 */
#include "dsgmodel/features/direct/simplify.h"

RSE_DEFINE_OBJECT(RDxPartSimplifySettings);

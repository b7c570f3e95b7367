/*
 * Holds the RSE_DEFINE_OBJECT definition of RDxFFColor and nothing else.
 */
#include "dsgmodel/features/color.h"

RSE_DEFINE_OBJECT(RDxFFColor);

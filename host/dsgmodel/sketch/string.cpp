/*
 * Holds the object definition of RDxString, which RDxTextBox derives from.
 */
#include "dsgmodel/sketch/string.h"

RSE_DEFINE_OBJECT(RDxString);

#include "dsgmodel/part.h"

RSE_DEFINE_OBJECT(RDxPart);

#include "dsgmodel/geometry.h"

RSE_DEFINE_OBJECT(RDxGeometry);

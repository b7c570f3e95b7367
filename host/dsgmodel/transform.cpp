#include "dsgmodel/transform.h"

RSE_DEFINE_OBJECT(RDxTransform);

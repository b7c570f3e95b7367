#include "dsgmodel/geometry3_kinds.h"

RSE_DEFINE_OBJECT(RDxCircle3);
RSE_DEFINE_OBJECT(RDxEllipse3);
RSE_DEFINE_OBJECT(RDxRefSpline3);
RSE_DEFINE_OBJECT(RDxGenCone);
RSE_DEFINE_OBJECT(RDxTorus);
RSE_DEFINE_OBJECT(RDxNurbSurface);

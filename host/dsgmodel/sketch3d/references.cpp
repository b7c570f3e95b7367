#include "dsgmodel/sketch3d/references.h"

RSE_DEFINE_OBJECT(RDxCoincident3);
RSE_DEFINE_OBJECT(RDxReferenceEdgeId3);
RSE_DEFINE_OBJECT(RDxReferenceSketchGeomId3);

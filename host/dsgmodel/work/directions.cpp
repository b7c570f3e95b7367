#include "dsgmodel/work/directions.h"

RSE_DEFINE_OBJECT(RDxVectorConstraint);
RSE_DEFINE_OBJECT(RDxPlaneToVectorAdapter);
RSE_DEFINE_OBJECT(RDxLineVectorId);
RSE_DEFINE_OBJECT(RDxSketchToVectorAdapter);
RSE_DEFINE_OBJECT(RDxFaceEdgeDir);

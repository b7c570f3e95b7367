#include "dsgmodel/sketch/projected_cut.h"

RSE_DEFINE_OBJECT(RDxProjectCutEdges);

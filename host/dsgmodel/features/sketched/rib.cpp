#include "dsgmodel/features/sketched/rib.h"

RSE_DEFINE_OBJECT(RDxRibProfile);
RSE_DEFINE_OBJECT(RDxRibWireSet);

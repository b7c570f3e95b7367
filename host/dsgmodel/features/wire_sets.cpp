#include "dsgmodel/features/wire_sets.h"

RSE_DEFINE_OBJECT(RDxWireSet);

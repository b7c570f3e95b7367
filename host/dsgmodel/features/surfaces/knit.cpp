#include "dsgmodel/features/surfaces/knit.h"

RSE_DEFINE_OBJECT(RDxMultiBody);
RSE_DEFINE_OBJECT(RDxKnitInputSet);

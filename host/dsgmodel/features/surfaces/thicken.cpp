#include "dsgmodel/features/surfaces/thicken.h"

RSE_DEFINE_OBJECT(RDxThicknessOverride);
RSE_DEFINE_OBJECT(RDxThicknessOverrideSet);

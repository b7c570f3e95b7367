#include "dsgmodel/features/thickness_overrides.h"

RSE_DEFINE_OBJECT(RDxThicknessOverride);
RSE_DEFINE_OBJECT(RDxThicknessOverrideSet);

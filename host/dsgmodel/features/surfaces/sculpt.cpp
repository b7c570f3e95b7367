#include "dsgmodel/features/surfaces/sculpt.h"

RSE_DEFINE_OBJECT(RDxFillDrainLimitEntity);
RSE_DEFINE_OBJECT(RDxFillDrainLimitEntitySet);

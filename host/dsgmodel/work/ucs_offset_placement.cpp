#include "dsgmodel/work/ucs_offset_placement.h"

RSE_DEFINE_OBJECT(RDxUCSOffsetPlacement);

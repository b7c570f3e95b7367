#include "features/sheetmetal/flange_definition_base.h"

#include "features/extents/flange_extents.h"

#include "sheetmodel/punch_tool.h"

RSE_DEFINE_OBJECT(MBRDxPunchToolFeature);

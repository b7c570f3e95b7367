#include "dsgmodel/features/sheetmetal/bend.h"

RSE_DEFINE_OBJECT(MBxBend);

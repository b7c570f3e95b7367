#include "dsgmodel/features/sheetmetal/lofted_flange.h"

RSE_DEFINE_OBJECT(MBxLoftedFlange);

#include "compmodel/finish.h"

RSE_DEFINE_OBJECT(CMxFinishConstraint);

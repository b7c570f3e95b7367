#include "dsgmodel/assembly.h"

RSE_DEFINE_OBJECT(RDxAssembly);

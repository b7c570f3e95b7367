#pragma once

#include "dsgmodel/features/paths.h"
#include "platform/com.h"

// A path of the model over the chain's curves, which must all be those of one sketch of the
// fragment. Within a transaction.
HRESULT KxMakeModelPath(RDxFragment& fragment, const RDxLoop3& chain, RDxPath*& path);

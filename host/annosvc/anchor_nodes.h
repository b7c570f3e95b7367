#pragma once

#include "annomodel/annotations.h"

// The annotation lets go of its anchors, which go with the ids, helpers and point constraints
// that only they use. Within the caller's transaction.
HRESULT KxDeleteAnchors(DUx3DAnnotation& annotation);

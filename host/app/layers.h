#pragma once

#include "dsgmodel/layer.h"
#include "platform/com.h"

// The automation object of a layer, which is the same one for as long as somebody holds it.
HRESULT KxGetLayerObject(RDxLayer& layer, REFIID iid, void** result);

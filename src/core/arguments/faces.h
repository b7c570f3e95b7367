#pragma once

#include "modelquery/entity.h"
#include "platform/com.h"

// The face that a client gives. E_FAIL for an object that stands for no face.
HRESULT KxReadFace(IUnknown* object, MIxFACE& face);

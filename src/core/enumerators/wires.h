#pragma once

#include "apikit/object_list.h"
#include "idl/wires.h"

HRESULT KxCreateWiresEnum(KxObjectList wires, Wires** result);

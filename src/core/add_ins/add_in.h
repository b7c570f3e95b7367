#pragma once

#include "platform/com.h"

// One interface of what an add-in offers; the add-in is activated if need be. A failing activation
// is returned; anything missing on the way is E_FAIL.
HRESULT KxGetAddInAutomation(REFCLSID classId, REFIID iid, void** result);

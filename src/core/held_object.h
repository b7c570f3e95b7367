#pragma once

#include "platform/com.h"

class KxObject;

// What an object in memory hands out of an object that a client gave it to hold, which may be of
// any kind: the held object as `iid`, or S_OK with null while it holds none. One of another kind
// is E_NOINTERFACE, saying so, or that the document of `holder` is closed while it is.
HRESULT KxHandOutHeld(const KxObject& holder, IUnknown* held, REFIID iid, void** result);

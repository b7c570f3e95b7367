#pragma once

#include "platform/com.h"
#include "platform/export.h"

// Each slot of a member brackets its call with these. While the outermost call runs, all that it
// edits in a document is one transaction, which commits when the call succeeds and rolls back
// when it fails: a member that fails leaves nothing of its edits behind.
KX_HOST_API void KxEnterCall();
KX_HOST_API HRESULT KxLeaveCall(HRESULT result);

// Memory ran out during the call, for an object that it could then not make or where exhausted
// memory was caught and answered. A call that fails without saying why (E_FAIL) failed for that.
KX_HOST_API void KxNoteExhaustion();

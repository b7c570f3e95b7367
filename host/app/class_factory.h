#pragma once

#include "platform/com.h"
#include "platform/export.h"
#include "platform/interface_id.h"

// The class that scripts create.
inline constexpr CLSID kHostClass = KxGuid("5E0C93A7-B814-4D2F-A6C5-28F71D9E4B30");
inline constexpr wchar_t kHostProgId[] = L"Calvora.Host";

// What DllGetClassObject of the host answers.
KX_HOST_API HRESULT KxGetHostClassObject(REFCLSID classId, REFIID iid, void** result);

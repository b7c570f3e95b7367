#pragma once

#include <string>

#include "platform/com.h"

class BKxEntry;
class RSeIDed;

// The first line of the browser that shows the object; E_FAIL when none does.
HRESULT KxFindBrowserEntry(const RSeIDed* object, BKxEntry*& entry);

// The same among `top` and the entries below it, where finding none is S_OK with null.
HRESULT KxFindBrowserEntryIn(const BKxEntry* top, const RSeIDed* object, BKxEntry*& entry);

// The label of that line, which is what clients know many objects by.
HRESULT KxGetBrowserName(const RSeIDed* object, std::wstring& name);

// The name that the object carries itself.
HRESULT KxGetInternalObjectName(const RSeIDed* object, std::wstring& name);

#pragma once

#include <vector>

#include "apikit/object_list.h"
#include "platform/atl/com_variant.h"
#include "platform/com.h"

// The result of a collection's _NewEnum: an IEnumVARIANT over copies of the values.
HRESULT KxMakeVariantEnumerator(const std::vector<CComVariant>& values, IUnknown** result);

// The same over objects, each handed out as VT_DISPATCH if it can be and as VT_UNKNOWN otherwise.
HRESULT KxMakeEnumVariant(const KxObjectList& items, IUnknown** result);

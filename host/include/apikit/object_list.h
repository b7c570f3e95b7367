#pragma once

#include <vector>

#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"
#include "platform/export.h"

// Objects on their way to or from a client, each counted. An entry may be null.
using KxObjectList = std::vector<CComPtr<IUnknown>>;

// Each object as VT_DISPATCH if it can be, and as VT_UNKNOWN otherwise.
KX_HOST_API std::vector<CComVariant> KxToVariants(const KxObjectList& objects);

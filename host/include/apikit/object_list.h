#pragma once

#include <ranges>
#include <vector>

#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"
#include "platform/export.h"

// Objects on their way to or from a client, each counted. An entry may be null.
using KxObjectList = std::vector<CComPtr<IUnknown>>;

// Each object as VT_DISPATCH if it can be, and as VT_UNKNOWN otherwise.
KX_HOST_API CComVariant KxToVariant(IUnknown* object);

// A view, so that an enumerator's copy of a long list is the only one.
inline auto KxToVariants(const KxObjectList& objects) {
  return objects | std::views::transform([](IUnknown* object) { return KxToVariant(object); });
}

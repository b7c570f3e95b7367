#pragma once

#include <string_view>

#include "platform/com.h"
#include "platform/export.h"

class DUx3daDatumCollector;
class RDxFragment;

// S_OK for a label that no datum of the fragment has but `self`; else E_INVALIDARG, which says so
// of `DatumLabel`. A datum is born, and renamed, only under a label of its own.
KX_HOST_API HRESULT KxRequireFreeDatumLabel(const RDxFragment& fragment, std::wstring_view label,
                                            const DUx3daDatumCollector* self = nullptr);

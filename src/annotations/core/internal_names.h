#pragma once

#include "platform/com.h"

class UTxGUID;

namespace Kx3daUtil {

// Whether a client names the internal name of an annotation itself: its options hold
// "GenerateInternalName" set to False and its name is a GUID, which `id` then takes. False, with
// `id` as it was, for anything else; the caller then draws one.
bool GetSuppliedInternalName(const VARIANT& options, const VARIANT& name, UTxGUID& id);

}  // namespace Kx3daUtil

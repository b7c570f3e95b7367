#pragma once

#include <string>

#include "modelquery/mass_properties.h"
#include "objpaths/path.h"
#include "platform/export.h"

namespace AmKxOccurrenceUtil {

KX_HOST_API bool IsMassPropertiesAvailable(const FBxPath& path,
                                           const MIxMassPropRequestor& request);

// In the space of the assembly at the top. Invalid when the path leads nowhere.
KX_HOST_API MIxMassPropState GetMassProperties(const FBxPath& path,
                                               const MIxMassPropRequestor& request);

// Why the assembly's own features leave the measure of the occurrence unknown where its part
// alone is measured; empty where they do not.
KX_HOST_API std::wstring WhyUnknownInOccurrence(const FBxPath& path);

}  // namespace AmKxOccurrenceUtil

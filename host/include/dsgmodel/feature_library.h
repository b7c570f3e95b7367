#pragma once

#include "basekit/guid.h"
#include "platform/interface_id.h"

class RDxFeature;

// Tells the features that were placed from a library of features, which keep the parameters of
// their sketches to themselves: `KxGetStaticInterface<IFxFeatExtLibUtil>()`. The reference host
// places no such features, and so offers no such service.
class IFxFeatExtLibUtil {
 public:
  static constexpr UTxGUID kId = KxGuid("ED6A1EB9-38D4-44BF-A122-41851862A7D0");

  virtual ~IFxFeatExtLibUtil() = default;

  virtual bool IsLibraryFeature(const RDxFeature& feature) const = 0;
};

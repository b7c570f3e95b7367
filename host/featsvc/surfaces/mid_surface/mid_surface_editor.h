#pragma once

#include "featsvc/surfaces/mid_surface_operations.h"

// Edits the mid-surfaces of a part.
class KxMidSurfaceEditor final : public IKxMidSurfaceOperations {
 public:
  HRESULT SetMidSurfaceBodies(RDxFeature& feature,
                              const std::vector<FBxPathedObject>& bodies) override;
};

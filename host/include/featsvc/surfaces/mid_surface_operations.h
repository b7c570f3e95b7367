#pragma once

#include <vector>

#include "dsgmodel/features/surfaces/mid_surface.h"
#include "objpaths/pathed_object.h"

// Edits mid-surfaces.
class IKxMidSurfaceOperations {
 public:
  virtual ~IKxMidSurfaceOperations() = default;

  // The thin solids that it reads. E_INVALIDARG for none, for a pick that is no body of the
  // feature's part, or for a feature of another kind.
  virtual HRESULT SetMidSurfaceBodies(RDxFeature& feature,
                                      const std::vector<FBxPathedObject>& bodies) = 0;
};

#pragma once

#include <cstddef>
#include <vector>

#include "cloudsvc/point_cloud_picks.h"
#include "objpaths/pathed_object.h"
#include "platform/export.h"

// Picks on a cloud as a user would make them, found in the cloud by closed forms alone.

// The plane through the cloud's points of those indices, which must lie in one plane and span it;
// E_FAIL where they do not, and E_INVALIDARG for an index that the cloud lacks.
KX_HOST_API HRESULT KxPickPointCloudPlane(RDxPointCloudHolder& cloud,
                                          const std::vector<std::size_t>& indices,
                                          FBxPathedObject& pick);

// The cloud's point of that index.
KX_HOST_API HRESULT KxPickPointCloudPoint(RDxPointCloudHolder& cloud, std::size_t index,
                                          FBxPathedObject& pick);

#pragma once

#include <span>
#include <vector>

#include "dsgmodel/feature.h"
#include "geomlib/bound_block.h"
#include "geomlib/matrix.h"
#include "modelquery/entity.h"

// Where on what a feature made a face lies.
enum class FaceQueryType { kStart, kEnd, kSide };

namespace RDxKxUtil {

// The faces that the feature made, on its output bodies as they are now.
KX_HOST_API std::vector<MIxENTITY> GetFacesOf(const RDxFeature& feature);
// Whether those faces are known: the feature is healthy, and every body that it puts out, while
// present, has a shape that the modeler works out. A body with a hole that it cannot cut has none,
// nor one that is unwell.
KX_HOST_API bool AreFacesKnown(const RDxFeature& feature);
KX_HOST_API std::vector<MIxENTITY> GetFacesOfType(const RDxFeature& feature, FaceQueryType type);
// The smallest box along the axes that holds the faces.
KX_HOST_API ZmGeBoundBlock3d GetBoundsOf(std::span<const MIxENTITY> faces);
// The same of the faces as the placement moves them, taken along the axes that they are moved
// into: a turned face's box is not the turned box of the face.
KX_HOST_API ZmGeBoundBlock3d GetBoundsOf(std::span<const MIxENTITY> faces,
                                         const ZmGeMatrix3d& placement);

}  // namespace RDxKxUtil

#pragma once

#include "dsgmodel/feature.h"
#include "modelquery/entity.h"
#include "platform/export.h"

class RDxCurve2;

// From what the naming of entities records to the nodes that it means. Each may give null.

namespace RDxFeatureUtil {

// An object flag: the feature is never named as the one that built a body.
inline constexpr std::uint32_t kNoResultFlag = 0x4;

// The feature that the first id names.
KX_HOST_API RDxFeature* GetFeatureFromRootFragment(const RDxFragment& root,
                                                   const NMxFeatureIds& ids);

// The first feature named that lies in a fragment of `outer`'s own.
KX_HOST_API RDxFeature* GetNestedFeature(const RDxNode& outer, const NMxFeatureIds& ids);

}  // namespace RDxFeatureUtil

namespace RDxKxUtil {

// The sketch curve from which the feature swept one of its sides.
KX_HOST_API RDxCurve2* GetProgenitorCurveForLateralFace(const MIxFACE& face,
                                                        const RDxFeature& feature);

}  // namespace RDxKxUtil

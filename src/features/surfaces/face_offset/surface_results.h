#pragma once

#include "features/base/part_feature_base.h"

class RDxBodyStateSet;

// What face offsets and mid-surfaces share. Their health never says that they lie beyond the
// end-of-features marker.
HRESULT KxGetSurfaceFeatureHealthStatus(const RDxNode* feature, HealthStatusEnum* status);

// The bodies of a feature's body state set, as the feature's occurrence sees them; those that
// cannot be made are left out, and none leaves the result null. E_FAIL when the state is no body
// state set, or, where `healthy` is asked, when the feature is not healthy.
HRESULT KxGetBodyStateSetBodies(CKxPartFeatureBase& feature, RDxStateSlot<RDxBodyStateSet> slot,
                                bool healthy, SurfaceBodies** result);

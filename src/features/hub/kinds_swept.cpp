// The makers of the objects of the swept features.

#include "features/hub/feature_maker.h"
#include "features/swept/coil/coil_feature.h"
#include "features/swept/loft/loft_feature.h"
#include "features/swept/sweep/sweep_feature.h"

KX_FEATURE_MAKER(CKxCoilFeature);
KX_FEATURE_MAKER(CKxLoftFeature);
KX_FEATURE_MAKER(CKxSweepFeature);

// The makers of the objects of the surface features.

#include "features/hub/feature_maker.h"
#include "features/surfaces/boundary_patch/boundary_patch_feature.h"
#include "features/surfaces/extend/extend_feature.h"
#include "features/surfaces/face_offset/face_offset_feature.h"
#include "features/surfaces/freeform/freeform_feature.h"
#include "features/surfaces/knit/knit_feature.h"
#include "features/surfaces/mid_surface/mid_surface_feature.h"
#include "features/surfaces/ruled_surface/ruled_surface_feature.h"
#include "features/surfaces/sculpt/sculpt_feature.h"
#include "features/surfaces/split/split_feature.h"
#include "features/surfaces/thicken/thicken_feature.h"
#include "features/surfaces/trim/trim_feature.h"
#include "features/surfaces/unwrap/unwrap_feature.h"

// The maker hands its object out as CKxPartFeatureBase, so each class listed must convert to that
// base implicitly. One that does not fails to compile on its own line here, not at the call.
KX_FEATURE_MAKER(CKxBoundaryPatchFeature);
KX_FEATURE_MAKER(CKxExtendFeature);
KX_FEATURE_MAKER(CKxFaceOffsetFeature);
KX_FEATURE_MAKER(CKxKnitFeature);
KX_FEATURE_MAKER(CKxMidSurfaceFeature);
KX_FEATURE_MAKER(CKxRuledSurfaceFeature);
KX_FEATURE_MAKER(CKxSculptFeature);
// Not the same class as CKxFreeformFeature, which kinds_other.cpp instantiates. The two makers are
// separate symbols, so neither line can stand in for the other.
KX_FEATURE_MAKER(CKxSkaldFreeformFeature);
KX_FEATURE_MAKER(CKxSplitFeature);
KX_FEATURE_MAKER(CKxThickenFeature);
KX_FEATURE_MAKER(CKxTrimFeature);
KX_FEATURE_MAKER(CKxUnwrapFeature);

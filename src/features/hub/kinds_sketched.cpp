// The makers of the objects of the sketched features.

#include "features/hub/feature_maker.h"
#include "features/sketched/decal/decal_feature.h"
#include "features/sketched/emboss/emboss_feature.h"
#include "features/sketched/extrude/extrude_feature.h"
#include "features/sketched/revolve/revolve_feature.h"
#include "features/sketched/rib/rib_feature.h"

// The maker stores the new object in the caller's smart pointer and reports a null one as
// E_OUTOFMEMORY, so callers test the HRESULT alone.
KX_FEATURE_MAKER(CKxDecalFeature);
KX_FEATURE_MAKER(CKxEmbossFeature);
KX_FEATURE_MAKER(CKxExtrudeFeature);
KX_FEATURE_MAKER(CKxRevolveFeature);
KX_FEATURE_MAKER(CKxRibFeature);

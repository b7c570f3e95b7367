// The makers of the objects of the client, direct-edit and finish features.

#include "features/client/client_feature.h"
#include "features/direct/direct_edit/direct_edit_feature.h"
#include "features/direct/freeform_body/freeform_body_feature.h"
#include "features/direct/simplify/simplify_feature.h"
#include "features/finish/finish/finish_feature.h"
#include "features/finish/mark/mark_feature.h"
#include "features/hub/feature_maker.h"

KX_FEATURE_MAKER(CKxDirectEditFeature);
KX_FEATURE_MAKER(CKxFreeformFeature);
KX_FEATURE_MAKER(CKxMarkFeature);
KX_FEATURE_MAKER(CKxPmClientFeature);
KX_FEATURE_MAKER(CKxPmFinishFeature);
KX_FEATURE_MAKER(CKxSimplifyFeature);

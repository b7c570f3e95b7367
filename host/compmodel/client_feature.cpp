#include "compmodel/client_feature.h"

RSE_DEFINE_OBJECT(RDxClientFeature);
RSE_DEFINE_OBJECT(RDxBrowserClientFeatureChildAttribute);
RSE_DEFINE_OBJECT(RDxClientFeatureCopier);

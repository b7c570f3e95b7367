#include "dsgmodel/features/direct_feature.h"

RSE_DEFINE_OBJECT(RDxDirectFeature);
RSE_DEFINE_OBJECT(RDxDirectFeatureChildAttr);

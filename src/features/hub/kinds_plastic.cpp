// The makers of the objects of the plastic features.

#include "features/hub/feature_maker.h"
#include "features/patterns/plastic/plastic_features.h"

KX_FEATURE_MAKER(CKxBossFeature);
KX_FEATURE_MAKER(CKxGrillFeature);
KX_FEATURE_MAKER(CKxLipFeature);
KX_FEATURE_MAKER(CKxRestFeature);
KX_FEATURE_MAKER(CKxRuleFilletFeature);
KX_FEATURE_MAKER(CKxSnapFitFeature);

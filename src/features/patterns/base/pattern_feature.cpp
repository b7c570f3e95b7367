/*
 * Instantiates the pattern base for part features, matching the header's extern declaration.
 */
#include "features/patterns/base/pattern_feature_of.h"

template class CKxPatternBaseOf<CKxPartFeatureBase>;

/*
 * Instantiates the shared circular pattern for assemblies once, for all users.
 */
#include "assembly/features/patterns/circular_pattern.h"

#include "features/patterns/circular/circular_feature_of.h"

template class CKxCircularPatternOf<CKxAssemblyPartFeatureBase>;

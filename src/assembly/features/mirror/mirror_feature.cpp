/*
 * Holds the explicit instantiation that the header's extern template declaration relies on.
 */
#include "assembly/features/mirror/mirror_feature.h"

#include "features/patterns/mirror/mirror_feature_of.h"

template class CKxMirrorFeatureOf<CKxAssemblyPartFeatureBase>;

#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "features/patterns/base/pattern_feature.h"

// An assembly's pattern suppresses its elements through the assembly's feature service.
template <>
HRESULT CKxPatternBaseOf<CKxAssemblyPartFeatureBase>::SetElementSuppressed(RDxPattern& pattern,
                                                                           int occurrence,
                                                                           bool suppressed);

extern template class CKxPatternBaseOf<CKxAssemblyPartFeatureBase>;

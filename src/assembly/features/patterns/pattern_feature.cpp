/*
 * Supplies the assembly's way of suppressing a pattern element and instantiates the pattern base,
 * which takes up that specialization.
 */
#include "assembly/features/patterns/pattern_feature.h"

#include "asmmodel/features/assembly_feature_operations.h"
#include "features/patterns/base/pattern_feature_of.h"

template <>
HRESULT CKxPatternBaseOf<CKxAssemblyPartFeatureBase>::SetElementSuppressed(RDxPattern&,
                                                                           int occurrence,
                                                                           bool suppressed) {
  RDxBodyModifyingFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  // Fills both pointers, so they may be dereferenced only once it has succeeded.
  KX_TRY(BeginAssemblyEdit(feature, operations));
  return operations->SetPatternElementSuppressed(*feature, occurrence, suppressed);
}

template class CKxPatternBaseOf<CKxAssemblyPartFeatureBase>;

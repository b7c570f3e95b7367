/*
 * Reads and sets the flag of a freeform feature through the host's freeform service, and lets that
 * flag block the three-flag operation.
 */
#include "features/direct/freeform_body/freeform_body_feature.h"

#include "featsvc/direct/freeform_body_operations.h"

HRESULT CKxFreeformFeature::get_FreeformFlag(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  *value = VARIANT_FALSE;
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  // Reading goes through BeginEdit as well, since it supplies both the feature and the creator.
  KX_TRY(BeginEdit(feature, creator));
  bool flag = false;
  KX_TRY(creator->FreeformBodies().GetFreeformFlag(*feature, flag));
  return KxGetFlag(flag, value);
}

HRESULT CKxFreeformFeature::put_FreeformFlag(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  // Any nonzero value counts as true.
  return creator->FreeformBodies().SetFreeformFlag(*feature, value != VARIANT_FALSE);
}

HRESULT CKxFreeformFeature::ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                                    VARIANT_BOOL third) {
  VARIANT_BOOL flag = VARIANT_FALSE;
  // The flag is read first: a set flag, or a failure to read it, ends the call before the base
  // class acts.
  KX_TRY(get_FreeformFlag(&flag));
  KX_REQUIRE(flag == VARIANT_FALSE, E_FAIL);
  return CKxPartFeatureBase::ApplyThreeFlagOperation(first, second, third);
}

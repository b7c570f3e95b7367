#include "features/extents/extent.h"

HRESULT CKxPartFeatureExtentBase::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(Owner().GetFeature(feature));
  *result = KxObjectHandle(feature);
  return S_OK;
}

HRESULT CKxPartFeatureExtentBase::ValidateAgainstOwner() const {
  PartFeatureExtentEnum kind = {};
  KX_TRY(Owner().GetExtentType(kind));
  return kind == Kind() ? S_OK : E_FAIL;
}

HRESULT CKxPartFeatureExtentBase::GetStateParameter(RDxStateSlot<RDxReal> slot,
                                                    Parameter** result) const {
  KX_CLEAR_OUT(result);
  KX_TRY(ValidateAgainstOwner());
  return Owner().GetStateParameter(slot, result);
}

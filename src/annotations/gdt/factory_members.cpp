// What the host asks of the private factory about GD&T.

#include "annotations/gdt/datums/datum_features.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetModelDatumFeaturesEnumerator(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxModelDatumFeaturesEnumerator> features;
  KX_TRY(KxGetModelDatumFeatures(*this, features));
  return KxHandOut(features, iid, result);
}

#include "assembly/features/swept/sweep_feature.h"

#include "assembly/features/hub/features_hub.h"
#include "core/own_object.h"
#include "features/swept/sweep/sweep_features.h"

CComPtr<CKxSweepFeatures> CKxAssemblySweepFeature::SweepCollection() {
  CComPtr<SweepFeatures> sweeps;
  if (FAILED(FeaturesHub().get_SweepFeatures(&sweeps))) {
    return nullptr;
  }
  return KxOwnObject<CKxSweepFeatures>(sweeps);
}

KxPathOwner& CKxAssemblySweepFeature::SweepPaths() {
  return FeaturesHub();
}

HRESULT CKxAssemblySweepFeature::get_IsSolidSweep(VARIANT_BOOL* solid) {
  KX_CLEAR_OUT(solid);
  return S_OK;
}

HRESULT CKxAssemblySweepFeature::get_SolidSweepDefinition(SolidSweepDefinition** result) {
  KX_CLEAR_OUT(result);
  return E_FAIL;
}

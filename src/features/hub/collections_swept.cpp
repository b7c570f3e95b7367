// The collection of each kind of the swept features.

#include "features/hub/part_features.h"
#include "features/swept/coil/coil_features.h"
#include "features/swept/loft/loft_feature.h"
#include "features/swept/sweep/sweep_features.h"

HRESULT CKxPartFeatures::get_CoilFeatures(CoilFeatures** result) {
  return KxHandOut(GetCollection<CKxCoilFeatures>(), result);
}

HRESULT CKxPartFeatures::get_LoftFeatures(LoftFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxLoftFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SweepFeatures(SweepFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSweepFeatures>(), result);
}

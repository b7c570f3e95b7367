// The collection of each kind of the sketched features.

#include "features/hub/part_features.h"
#include "features/sketched/decal/decal_features.h"
#include "features/sketched/emboss/emboss_features.h"
#include "features/sketched/extrude/extrude_feature.h"
#include "features/sketched/revolve/revolve_features.h"
#include "features/sketched/rib/rib_feature.h"

HRESULT CKxPartFeatures::get_DecalFeatures(DecalFeatures** result) {
  return KxHandOut(GetCollection<CKxDecalFeatures>(), result);
}

HRESULT CKxPartFeatures::get_EmbossFeatures(EmbossFeatures** result) {
  return KxHandOut(GetCollection<CKxEmbossFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ExtrudeFeatures(ExtrudeFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxExtrudeFeatures>(), result);
}

HRESULT CKxPartFeatures::get_RevolveFeatures(RevolveFeatures** result) {
  return KxHandOut(GetCollection<CKxRevolveFeatures>(), result);
}

HRESULT CKxPartFeatures::get_RibFeatures(RibFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxRibFeatures>(), result);
}

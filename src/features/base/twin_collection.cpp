/*
 * Lists and wraps features on either a part's hub or an assembly's, each side calling its own hub
 * and giving E_FAIL without one. The sort of hub is found by a dynamic cast, which gives null for
 * the other sort.
 */
#include "features/base/twin_collection.h"

#include "core/factory/private_factory.h"
#include "features/hub/part_features.h"
#include "idl/features/assembly/features.h"

HRESULT KxPartCollectionSide::ListFeatures(RDxNodes& features) {
  KX_REQUIRE(hub_, E_FAIL);
  RDxNodes ofKind;
  // Gathered apart, so a failure leaves features as it was; on success the nodes are added after
  // those already there.
  KX_REQUIRE(SUCCEEDED(hub_->Lists().CollectFragmentFeaturesOfType(kind_, ofKind)), E_FAIL);
  features.insert(features.end(), ofKind.begin(), ofKind.end());
  return S_OK;
}

HRESULT KxPartCollectionSide::WrapFeature(RDxNode* feature, REFIID iid, void** result) {
  KX_REQUIRE(hub_, E_FAIL);
  return hub_->GetFeatureObject(feature, nullptr, iid, result);
}

HRESULT KxAssemblyCollectionSide::ListFeatures(RDxNodes& features) {
  KX_REQUIRE(hub_, E_FAIL);
  // With a kind of 0 the GUID picks the features instead.
  if (kind_ == 0) {
    return hub_->CollectFeaturesOfClass(guid_, features);
  }
  return hub_->CollectFeaturesOfKind(kind_, features);
}

HRESULT KxAssemblyCollectionSide::WrapFeature(RDxNode* feature, REFIID iid, void** result) {
  KX_REQUIRE(hub_, E_FAIL);
  return hub_->GetFeatureObject(feature, nullptr, iid, result);
}

CKxPartFeatures* KxAsPartFeaturesHub(KxObject& hub) {
  return dynamic_cast<CKxPartFeatures*>(&hub);
}

KxAssemblyFeatureLists* KxAsAssemblyFeaturesHub(KxObject& hub) {
  return dynamic_cast<KxAssemblyFeatureLists*>(&hub);
}

HRESULT KxCreatePathOnHub(KxObject& hub, IDispatch* curve, Path** result) {
  if (CKxPartFeatures* features = KxAsPartFeaturesHub(hub)) {
    return features->CreatePath(curve, result);
  }
  KX_CLEAR_OUT(result);
  // A hub that is not a part's is asked for the Features interface; null here means it has none.
  const CComQIPtr<Features> features(&hub);
  KX_REQUIRE(features, E_FAIL);
  return features->CreatePath(curve, result);
}

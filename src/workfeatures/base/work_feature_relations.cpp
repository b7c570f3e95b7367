// What a work feature stands on, what stands on it, and what it belongs to.

#include "core/not_yet_available.h"
#include "workfeatures/base/work_feature_base.h"

HRESULT CKxWorkFeatureBase::GetDependents(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("work features");
}

HRESULT CKxWorkFeatureBase::GetDependencies(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("work features");
}

HRESULT CKxWorkFeatureBase::GetDependsOnBase(VARIANT_BOOL*) {
  return KxNotYetAvailable("work features");
}

HRESULT CKxWorkFeatureBase::GetIsOwnedByClientFeature(VARIANT_BOOL*) {
  return KxNotYetAvailable("work features");
}

HRESULT CKxWorkFeatureBase::GetOwningClientFeature(PartFeature** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("work features");
}

HRESULT CKxWorkFeatureBase::GetSketch3D(Sketch3D** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  return feature->GetSketch3d() ? KxNotYetAvailable("3D sketches") : S_OK;
}

HRESULT CKxWorkFeatureBase::GetLinkedToSource(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  return GetFlag(&RDxGeometry::IsLinkedToSource, value);
}

HRESULT CKxWorkFeatureBase::GetSourceObject(REFIID, void** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  return feature->IsLinkedToSource() ? KxNotYetAvailable("components") : S_OK;
}

HRESULT CKxWorkFeatureBase::GetReferenceComponent(ReferenceComponent** result) {
  KX_CLEAR_OUT(result);
  RDxGeometry3* feature = nullptr;
  KX_TRY(GetFeature(feature));
  return feature->IsLinkedToSource() ? KxNotYetAvailable("components") : S_OK;
}

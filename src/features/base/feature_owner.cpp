#include "features/base/feature_owner.h"

#include "apikit/make_object.h"
#include "core/factory/private_factory.h"

HRESULT KxFeatureOwner::GetFeatureToRead(RDxFeature*& feature) const {
  return part_->GetFeature(feature);
}

HRESULT KxFeatureOwner::GetFeatureToEdit(RDxFeature*& feature) const {
  return GetFeatureToRead(feature);
}

HRESULT KxFeatureOwner::GetFactory(CCalvoraPvtFactory*& factory) const {
  factory = object_->Factory();
  return factory ? S_OK : E_FAIL;
}

HRESULT KxFeatureOwner::GetFeatureService(IKxFeatureService*& service) const {
  return KxGetFeatureServiceOfFeature(*part_, service);
}

HRESULT KxFeatureOwner::BeginEdit(RDxFeature*& feature, IKxFeatureCreator*& creator) const {
  creator = nullptr;
  KX_TRY(GetFeatureToEdit(feature));
  return part_->BeginEdit(feature, creator);
}

HRESULT KxFeatureOwner::BeginEdit(RDxFeature*& feature, IKxFeatureService*& service) const {
  KX_TRY(GetFeatureToEdit(feature));
  return GetFeatureService(service);
}

HRESULT KxFeatureOwner::QueryFeature(REFIID iid, void** result) const {
  return KxHandOut(object_, iid, result);
}

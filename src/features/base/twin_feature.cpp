/*
 * Finds a feature's factory and feature service, both behind the one test KxHasDocument, so that a
 * missing factory or document gives E_FAIL.
 */
#include "features/base/twin_feature.h"

#include "core/factory/private_factory.h"

bool KxHasDocument(const CCalvoraPvtFactory* factory) {
  return factory && factory->DocumentSupport();
}

HRESULT KxGetFeatureServiceOf(CCalvoraPvtFactory* factory, IKxFeatureService*& service) {
  service = nullptr;
  KX_REQUIRE(KxHasDocument(factory), E_FAIL);
  return factory->GetFeatureService(service);
}

HRESULT KxTwinFeature::GetFactory(CCalvoraPvtFactory*& factory) {
  // The out parameter is filled even when E_FAIL follows.
  factory = GetPrivateFactory();
  return KxHasDocument(factory) ? S_OK : E_FAIL;
}

HRESULT KxTwinFeature::GetFeatureService(IKxFeatureService*& service) {
  return KxGetFeatureServiceOf(GetPrivateFactory(), service);
}

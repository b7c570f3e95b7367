/*
 * Finds the point-cloud service, through a factory or through the document that an occurrence
 * stands in. Both ways clear the output first and turn a success without a service into E_FAIL, so
 * S_OK means a non-null pointer.
 */
#include "underlays/pointclouds/cloud_services.h"

#include "apikit/document_support.h"
#include "apikit/occurrence.h"
#include "core/factory/private_factory.h"

HRESULT KxGetPointCloudService(CCalvoraPvtFactory* factory, IKxPointCloudService*& service) {
  service = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetPointCloudService, service));
  return service ? S_OK : E_FAIL;
}

HRESULT KxGetPointCloudServiceOf(IKxComponentOccurrence& occurrence,
                                 IKxPointCloudService*& service) {
  service = nullptr;
  CComPtr<_IKxTarvelonDocumentSupport> document;
  KX_TRY(occurrence.GetContextDocument(KX_IID_AND_OUT(&document)));
  KX_REQUIRE(document, E_FAIL);
  KX_TRY(document->GetPointCloudService(&service));
  return service ? S_OK : E_FAIL;
}

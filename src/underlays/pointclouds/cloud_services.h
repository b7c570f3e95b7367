#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class IKxPointCloudService;
struct IKxComponentOccurrence;

// The point-cloud service of the factory's document, lent for the present call.
HRESULT KxGetPointCloudService(CCalvoraPvtFactory* factory, IKxPointCloudService*& service);

// That of the document that the occurrence stands in, lent for the present call.
HRESULT KxGetPointCloudServiceOf(IKxComponentOccurrence& occurrence,
                                 IKxPointCloudService*& service);

// What the service answered, with any success as S_OK.
inline HRESULT KxSucceededAsOk(HRESULT result) {
  return FAILED(result) ? result : S_OK;
}

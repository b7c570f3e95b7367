#pragma once

#include "core/factory/private_factory.h"
#include "worksvc/work_feature_service.h"

// The service of the object's document, for the length of the present call.
inline HRESULT KxGetWorkFeatureService(KxObject& object, IKxWorkFeatureService*& service) {
  return object.Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetWorkFeatureService, service);
}

#include "core/stock_members.h"

#include "apikit/application.h"
#include "apikit/keys.h"
#include "apikit/make_object.h"

HRESULT KxGetApplication(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return KxUtil::GetApplication(KX_IID_AND_OUT(result));
}

HRESULT KxGetReferenceKey(IKxReferenceKey& object, SAFEARRAY** key, LONG keyContext) {
  return KxRefKey::GetReferenceKey(&object, key, keyContext);
}

#include "apikit/gone.h"

#include "apikit/call_boundary.h"

HRESULT KxFailGone(HRESULT failure) {
  return KxFailBecause(failure, L"it is deleted");
}

HRESULT KxFailReferenceGone() {
  return KxFailBecause(E_INVALIDARG, L"what it refers to is deleted");
}

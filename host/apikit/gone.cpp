#include "apikit/gone.h"

#include "apikit/call_boundary.h"

HRESULT KxFailGone(HRESULT failure) {
  return KxFailBecause(failure, L"it is deleted");
}

#include "apikit/gone.h"

#include "apikit/call_boundary.h"

HRESULT KxFailGone() {
  return KxFailBecause(E_FAIL, L"it is deleted");
}

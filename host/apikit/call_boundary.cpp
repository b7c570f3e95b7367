#include "apikit/call_boundary.h"

#include "objstore/database.h"

void KxEnterCall() {
  RSeDatabase::EnterCall();
}

HRESULT KxLeaveCall(HRESULT result) {
  return RSeDatabase::LeaveCall(result);
}

#include "apikit/call_boundary.h"

#include "objstore/database.h"

namespace {

int depth = 0;
bool exhausted = false;

}  // namespace

void KxEnterCall() {
  if (depth++ == 0) {
    exhausted = false;
  }
  RSeDatabase::EnterCall();
}

HRESULT KxLeaveCall(HRESULT result) {
  result = RSeDatabase::LeaveCall(result);
  const bool isOutermost = --depth == 0;
  return isOutermost && exhausted && result == E_FAIL ? E_OUTOFMEMORY : result;
}

void KxNoteExhaustion() {
  exhausted = true;
}

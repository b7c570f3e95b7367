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
  // A call inside another that ran out of memory leaves the outer one short of it too, whatever
  // the outer member makes of that result.
  if (result == E_OUTOFMEMORY) {
    exhausted = true;
  }
  --depth;
  // A call inside another answers for its exhaustion too: its caller may take a plain failure for
  // a value it can do without, and go on as if nothing were short.
  return exhausted && result == E_FAIL ? E_OUTOFMEMORY : result;
}

void KxNoteExhaustion() {
  exhausted = true;
}

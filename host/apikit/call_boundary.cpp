#include "apikit/call_boundary.h"

#include <algorithm>

#include "objstore/database.h"

namespace {

int depth = 0;
// The calls running at depths 1 to this one ran short of memory; those deeper did not.
int exhaustedThrough = 0;

}  // namespace

void KxEnterCall() {
  if (depth++ == 0) {
    exhaustedThrough = 0;
  }
  RSeDatabase::EnterCall();
}

HRESULT KxLeaveCall(HRESULT result) {
  result = RSeDatabase::LeaveCall(result);
  // A call inside another that ran out of memory leaves the outer one short of it too, whatever
  // the outer member makes of that result.
  if (result == E_OUTOFMEMORY) {
    exhaustedThrough = std::max(exhaustedThrough, depth);
  }
  // A call inside another answers for its exhaustion too: its caller may take a plain failure for
  // a value it can do without, and go on as if nothing were short. Memory that ran out before the
  // call began is none of its failure's cause.
  const bool exhausted = exhaustedThrough >= depth;
  exhaustedThrough = std::min(exhaustedThrough, --depth);
  return exhausted && result == E_FAIL ? E_OUTOFMEMORY : result;
}

void KxNoteExhaustion() {
  exhaustedThrough = depth;
}

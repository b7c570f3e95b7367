#include "apikit/call_boundary.h"

#include <algorithm>

#include "objstore/database.h"

namespace {

int depth = 0;
// The calls running at depths 1 to this one ran short of memory; those deeper did not.
int exhaustedThrough = 0;

// What the last reason was given for, and the reason.
HRESULT reasonedFailure = S_OK;
std::wstring& Reason() {
  static std::wstring reason;
  return reason;
}

void ForgetReason() {
  reasonedFailure = S_OK;
  Reason().clear();
}

}  // namespace

void KxEnterCall() {
  ForgetReason();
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
  result = exhausted && result == E_FAIL ? E_OUTOFMEMORY : result;
  if (result != reasonedFailure) {
    ForgetReason();
  }
  return result;
}

void KxNoteExhaustion() {
  exhaustedThrough = depth;
}

HRESULT KxFailBecause(HRESULT failure, std::wstring_view reason) {
  reasonedFailure = failure;
  try {
    Reason().assign(reason);
  } catch (...) {
    // Without memory for the words the failure still stands, only unexplained.
    ForgetReason();
  }
  return failure;
}

std::wstring KxFailureReason(HRESULT result) {
  return result == reasonedFailure ? Reason() : std::wstring();
}

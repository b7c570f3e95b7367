#include "sweep/closed_rules.h"

#include <string>

#include "apikit/call_boundary.h"
#include "sweep/gone_rules.h"

void CheckAnswerWhileClosed(const Trial& trial, HRESULT result) {
  // A member that is not implemented answers so in every state.
  if (SUCCEEDED(result) || result == E_NOTIMPL)
    return;
  const std::wstring reason = KxFailureReason(result);
  if (reason.ends_with(L"document is closed") || NamesAnArgument(trial, reason))
    return;
  trial.Report("it fails without saying that its document is closed, with " + Code(result) + " " +
               Quoted(reason));
}

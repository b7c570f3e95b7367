#include "sweep/gone_rules.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "apikit/call_boundary.h"
#include "apikit/object_support.h"
#include "platform/text.h"
#include "support/calls.h"

// One that leaves the name to the slot begins with what it says of it.
bool NamesAnArgument(const Trial& trial, std::wstring_view reason) {
  const KxMemberDescription& member = *trial.target.member;
  if (reason.starts_with(L" is ") || reason.starts_with(std::wstring(member.name) + L" is "))
    return true;
  for (const KxParameterDescription& parameter : member.parameters) {
    if (parameter.IsInput() && reason.starts_with(std::wstring(parameter.name) + L" is "))
      return true;
  }
  return false;
}

namespace {

// E_FAIL, or the code that a member's own rule gives for what is gone: a deleted annotation's
// name is asked of an invalid argument, a deleted parameter's reference is unexpected, and a
// parameter's kind may refuse the edit as not allowed.
bool IsCodeOfTheGone(HRESULT result) {
  return result == E_FAIL || result == E_INVALIDARG || result == E_UNEXPECTED ||
         result == E_ACCESSDENIED;
}

}  // namespace

std::string Code(HRESULT result) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(result));
  return text;
}

std::string Quoted(const std::wstring& reason) {
  return "\"" + ToUtf8(reason) + "\"";
}

void CheckAnswerWhileDeleted(const Trial& trial, HRESULT result) {
  // A member that is not implemented answers so in every state.
  if (SUCCEEDED(result) || result == E_NOTIMPL)
    return;
  const std::wstring reason = KxFailureReason(result);
  // An interface withdrawn on purpose was never called.
  if (!PartOf(trial.specimen, trial.target))
    return;
  if (IsCodeOfTheGone(result) && reason.ends_with(L"is deleted"))
    return;
  if (NamesAnArgument(trial, reason))
    return;
  trial.Report("it fails without saying that it is deleted, with " + Code(result) + " " +
               Quoted(reason));
}

void CheckHandsOutNothingDeleted(const Trial& trial, const std::vector<CComPtr<IUnknown>>& given) {
  for (IUnknown* object : given) {
    const auto support = As<_IKxObjectSupport>(object);
    KxObjectHandle handle;
    const HRESULT result = support ? support->GetObject(&handle) : S_OK;
    if (SUCCEEDED(result))
      continue;
    const std::wstring reason = KxFailureReason(result);
    if (reason.ends_with(L"is deleted"))
      trial.Report("it hands out " + Kind::Of(object).name + ", whose model object is deleted (" +
                   Quoted(reason) + ")");
  }
}

void CheckAnswerPastTheEnd(const Trial& trial, HRESULT result, LONG index) {
  // A first item that fails may not be past the end: the whole list may be what failed. An item
  // that fails with E_FAIL and no reason may be one that could not be handed out.
  if (SUCCEEDED(result) || index == 1)
    return;
  const std::wstring reason = KxFailureReason(result);
  if (result == E_FAIL && reason.empty())
    return;
  const std::wstring range = L"(1 to " + std::to_wstring(index - 1) + L")";
  if (NamesAnArgument(trial, reason) && reason.ends_with(L" is out of its range " + range))
    return;
  trial.Report("past the last item it does not say the range " + Quoted(range) + ", with " +
               Code(result) + " " + Quoted(reason));
}

/*
 * Reports failures whose description gives no reason. The three checks share IsBareRefusal and
 * differ in the results they look at: two refusal codes, failures of one interface, or failures
 * that an argument provoked.
 */
#include "sweep/refusal_reasons.h"

#include "platform/text.h"

namespace {

bool EndsWith(std::wstring_view text, std::wstring_view end) {
  // The size is compared first, since the subtraction would wrap around for a shorter text.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

bool IsBareRefusal(std::wstring_view description) {
  // "Add failed" is bare, "Add failed: no such file" is not.
  return description.empty() || EndsWith(description, L" failed") ||
         EndsWith(description, L" failed: an argument is not valid");
}

void CheckRefusalReason(const Trial& trial, HRESULT result, std::wstring_view description) {
  if ((result != E_INVALIDARG && result != E_POINTER) || !IsBareRefusal(description))
    return;
  trial.Report("it refuses without saying why (\"" + ToUtf8(std::wstring(description)) +
               "\"): give the refusal its reason (KxRefuseArgument)");
}

void CheckMassFailureReason(const Trial& trial, HRESULT result, std::wstring_view description) {
  // Compared as a view, so that the characters count and not the pointers.
  if (std::wstring_view(trial.target.declarer->name) != L"MassProperties" || SUCCEEDED(result) ||
      result == E_NOTIMPL || result == E_OUTOFMEMORY || !IsBareRefusal(description))
    return;
  trial.Report("the mass fails without saying why (\"" + ToUtf8(std::wstring(description)) + "\")");
}

void CheckProvokedFailureReason(const Trial& trial, HRESULT result, std::wstring_view description) {
  // Takes in other failure codes too, such as E_FAIL.
  if (SUCCEEDED(result) || result == E_NOTIMPL || result == E_OUTOFMEMORY ||
      !IsBareRefusal(description))
    return;
  trial.Report("an argument makes it fail without saying why (\"" +
               ToUtf8(std::wstring(description)) + "\"): give the failure its reason");
}

#include "apikit/call_boundary.h"

#include <algorithm>

#include "apikit/type_lib.h"
#include "objstore/database.h"
#include "platform/atl/com_ptr.h"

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

const wchar_t* Explanation(HRESULT failure) {
  switch (failure) {
    case E_INVALIDARG:
    case E_POINTER:
      return L": an argument is not valid";
    case DISP_E_TYPEMISMATCH:
      return L": an argument has the wrong type";
    case E_NOINTERFACE:
      return L": an object is of the wrong kind";
    case E_NOTIMPL:
      return L": it is not supported";
    case E_ACCESSDENIED:
      return L": access is denied";
    case E_OUTOFMEMORY:
      return L": memory is exhausted";
    default:
      return L"";
  }
}

// The error object that the thread's last failure left, with the room that its description is
// written in. While no client has taken it, the next failure fills it again, so that failing
// allocates nothing once a first failure has: a member that fails for want of memory is not then
// failed again by its report.
struct LeftError {
  CComPtr<ICreateErrorInfo> created;
  CComPtr<IErrorInfo> error;
  std::wstring description;
};

LeftError& Left() {
  thread_local LeftError left;
  return left;
}

// Describes the failure as KxDescribeFailure does, in room of its own.
void Describe(std::wstring& description, const wchar_t* interfaceName, const wchar_t* memberName,
              HRESULT failure) {
  description.assign(interfaceName);
  description += L".";
  description += memberName;
  description += L" failed";
  if (failure == reasonedFailure && !Reason().empty()) {
    description += L": ";
    description += Reason();
  } else {
    description += Explanation(failure);
  }
}

// Leaves the thread an error object for the failure. Without memory for it, the client only has
// the code.
void LeaveErrorObject(const IID& iid, const wchar_t* interfaceName, const wchar_t* memberName,
                      HRESULT failure) {
  constexpr std::size_t kRoom = 512;
  LeftError& left = Left();
  CComPtr<IErrorInfo> current;
  GetErrorInfo(0, &current);
  if (!left.error || current != left.error) {
    left = {};
    if (FAILED(CreateErrorInfo(&left.created)) ||
        FAILED(left.created->QueryInterface(IidOf<IErrorInfo>(),
                                            reinterpret_cast<void**>(&left.error)))) {
      left = {};
      return;
    }
  }
  try {
    left.description.reserve(kRoom);
    Describe(left.description, interfaceName, memberName, failure);
  } catch (...) {
    return;
  }
  left.created->SetGUID(iid);
  left.created->SetSource(const_cast<LPOLESTR>(KxTypeLib::kLibraryName));
  left.created->SetDescription(left.description.data());
  SetErrorInfo(0, left.error);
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

HRESULT KxLeaveCall(HRESULT result, const IID& iid, const wchar_t* interfaceName,
                    const wchar_t* memberName) {
  result = KxLeaveCall(result);
  if (SUCCEEDED(result) || depth > 0)
    return result;
  LeaveErrorObject(iid, interfaceName, memberName, result);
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

std::wstring KxDescribeFailure(std::wstring_view interfaceName, std::wstring_view memberName,
                               HRESULT failure) {
  std::wstring description;
  Describe(description, std::wstring(interfaceName).c_str(), std::wstring(memberName).c_str(),
           failure);
  return description;
}

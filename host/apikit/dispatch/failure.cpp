#include "apikit/dispatch/failure.h"

#include <string>

#include "apikit/call_boundary.h"
#include "apikit/type_lib.h"
#include "platform/atl/com_bstr.h"

namespace {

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

}  // namespace

HRESULT KxReportFailure(const KxInterfaceDescription& described, const KxMemberDescription& member,
                        HRESULT failure, EXCEPINFO* exception) {
  // A caller that takes no exception would learn nothing from DISP_E_EXCEPTION.
  if (!exception)
    return failure;
  const std::wstring name = std::wstring(described.name) + L"." + member.name;
  *exception = {};
  exception->scode = failure;
  const std::wstring reason = KxFailureReason(failure);
  const std::wstring explanation = reason.empty() ? Explanation(failure) : L": " + reason;
  CopyToBstr(name + L" failed" + explanation, &exception->bstrDescription);
  CopyToBstr(KxTypeLib::kLibraryName, &exception->bstrSource);
  return DISP_E_EXCEPTION;
}

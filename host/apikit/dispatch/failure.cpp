#include "apikit/dispatch/failure.h"

#include <string>

#include "apikit/call_boundary.h"
#include "apikit/type_lib.h"
#include "platform/atl/com_bstr.h"

HRESULT KxReportFailure(const KxInterfaceDescription& described, const KxMemberDescription& member,
                        HRESULT failure, EXCEPINFO* exception) {
  // A caller that takes no exception would learn nothing from DISP_E_EXCEPTION.
  if (!exception)
    return failure;
  *exception = {};
  exception->scode = failure;
  CopyToBstr(KxDescribeFailure(described.name, member.name, failure), &exception->bstrDescription);
  CopyToBstr(KxTypeLib::kLibraryName, &exception->bstrSource);
  return DISP_E_EXCEPTION;
}

#include "core/explained_refusal.h"

#include "apikit/call_boundary.h"

HRESULT KxExplainRefusal(HRESULT failure, std::wstring_view argument, KxArgumentFault fault,
                         std::wstring_view detail) {
  if (SUCCEEDED(failure) || !KxFailureReason(failure).empty())
    return failure;
  return KxRefuseArgument(failure, argument, fault, detail);
}

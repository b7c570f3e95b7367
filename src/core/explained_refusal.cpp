#include "core/explained_refusal.h"

#include <string>

#include "apikit/call_boundary.h"

HRESULT KxRecode(HRESULT failure, HRESULT code) {
  // Exhausted memory is no fault of what the code blames, so it stands too.
  if (SUCCEEDED(failure) || failure == code || failure == E_OUTOFMEMORY)
    return failure;
  return KxFailBecause(code, KxFailureReason(failure));
}

HRESULT KxRefuseParameterValue(std::wstring_view property, std::wstring_view kind) {
  return KxFailBecause(E_FAIL, std::wstring(property) + L" of a made " + std::wstring(kind) +
                                   L" is a parameter of it: edit the parameter");
}

HRESULT KxNameRefusal(HRESULT failure, std::wstring_view argument) {
  constexpr std::wstring_view kUnnamed = L"an argument";
  const std::wstring reason = KxFailureReason(failure);
  if (SUCCEEDED(failure) || !reason.starts_with(kUnnamed))
    return failure;
  return KxFailBecause(failure, std::wstring(argument) + reason.substr(kUnnamed.size()));
}

HRESULT KxExplainRefusal(HRESULT failure, std::wstring_view argument, KxArgumentFault fault,
                         std::wstring_view detail) {
  if (SUCCEEDED(failure) || !KxFailureReason(failure).empty())
    return failure;
  return KxRefuseArgument(failure, argument, fault, detail);
}

HRESULT KxCopyArgument(const VARIANT& given, CComVariant& copy, std::wstring_view argument) {
  const HRESULT copied = copy.Copy(&given);
  if (SUCCEEDED(copied) || copied == E_OUTOFMEMORY)
    return copied;
  return KxRefuseArgument(copied, argument, KxArgumentFault::kWrongType,
                          L"a value of a type that is not known");
}

HRESULT KxExplainFailure(HRESULT failure, std::wstring_view reason) {
  if (SUCCEEDED(failure) || failure == E_OUTOFMEMORY || !KxFailureReason(failure).empty())
    return failure;
  return KxFailBecause(failure, reason);
}

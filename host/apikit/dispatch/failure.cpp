#include "apikit/dispatch/failure.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/type_lib.h"
#include "platform/atl/com_bstr.h"

namespace {

// What a parameter of the type takes, in a client's words; empty for one that takes anything.
std::wstring_view TypeWords(VARTYPE type) {
  if (type & VT_ARRAY)
    return L"an array";
  switch (type) {
    case VT_BOOL:
      return L"True or False";
    case VT_UI1:
      return L"a whole number from 0 to 255";
    case VT_I2:
      return L"a whole number from -32768 to 32767";
    case VT_I4:
    case VT_INT:
      return L"a whole number from -2147483648 to 2147483647";
    case VT_UI4:
    case VT_UINT:
      return L"a whole number from 0 to 4294967295";
    case VT_R4:
    case VT_R8:
      return L"a number";
    case VT_CY:
      return L"an amount of currency";
    case VT_DATE:
      return L"a date";
    case VT_BSTR:
      return L"a text";
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return L"an object";
    default:
      return {};
  }
}

bool Declares(const KxInterfaceDescription& described, const KxMemberDescription& member) {
  return std::ranges::any_of(described.members,
                             [&](const KxMemberDescription& own) { return &own == &member; });
}

bool IsProxyOf(const KxInterfaceDescription& twin, const KxInterfaceDescription& base) {
  const std::wstring_view name(twin.name);
  const std::wstring_view stem(base.name);
  return name.starts_with(stem) && name.substr(stem.size()) == L"Proxy";
}

// The interface that a failure names, as a slot names it: a Proxy twin's members that its
// public interface declares are named by that interface, as a client who holds it knows them.
const wchar_t* PublicNameOf(const KxInterfaceDescription& described,
                            const KxMemberDescription& member) {
  const KxInterfaceDescription* named = &described;
  while (named->base && IsProxyOf(*named, *named->base) && !Declares(*named, member)) {
    named = named->base;
  }
  return named->name;
}

}  // namespace

HRESULT KxReportFailure(const KxInterfaceDescription& described, const KxMemberDescription& member,
                        HRESULT failure, EXCEPINFO* exception) {
  // A caller that takes no exception would learn nothing from DISP_E_EXCEPTION.
  if (!exception)
    return failure;
  *exception = {};
  exception->scode = failure;
  CopyToBstr(KxDescribeFailure(PublicNameOf(described, member), member.name, failure),
             &exception->bstrDescription);
  CopyToBstr(KxTypeLib::kLibraryName, &exception->bstrSource);
  return DISP_E_EXCEPTION;
}

HRESULT KxReportUnconverted(const KxInterfaceDescription& described,
                            const KxMemberDescription& member,
                            const KxParameterDescription& parameter, HRESULT failure) {
  const auto arguments = member.Arguments();
  const bool isValue = member.IsWrite() && &parameter == &arguments[arguments.count - 1];
  const std::wstring_view name = isValue ? member.name : parameter.name;
  const KxArgumentFault fault =
      failure == DISP_E_OVERFLOW ? KxArgumentFault::kOutOfRange : KxArgumentFault::kWrongType;
  // As a slot would, so that the error object tells an early-bound reader the same.
  KxEnterCall();
  KxRefuseArgument(failure, name, fault, TypeWords(parameter.type));
  return KxLeaveCall(failure, described.iid, PublicNameOf(described, member), member.name);
}

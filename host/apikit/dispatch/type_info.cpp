#include "apikit/dispatch/type_info.h"

#include <algorithm>
#include <new>

#include "apikit/dispatch/call.h"
#include "apikit/dispatch/failure.h"
#include "apikit/make_object.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"

namespace {

DISPID FindParameter(const KxMemberDescription& member, const wchar_t* name) {
  const auto parameters = member.Arguments();
  const auto* found = std::ranges::find_if(parameters, [&](const auto& parameter) {
    return name && EqualsIgnoringCase(parameter.name, name);
  });
  return found == parameters.end() ? DISPID_UNKNOWN : static_cast<DISPID>(found - parameters.first);
}

bool IsWellFormed(const DISPPARAMS* given) {
  return given && given->cNamedArgs <= given->cArgs && (given->rgvarg || given->cArgs == 0) &&
         (given->rgdispidNamedArgs || given->cNamedArgs == 0);
}

// In `part.Sketches(1)` the argument is not for the property but for the collection it gives.
bool IsIndexingItsResult(const KxMemberDescription* getter, WORD flags, const DISPPARAMS& given) {
  const UINT assignedValues = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF) ? 1 : 0;
  return given.cArgs > assignedValues && getter && getter->kind == KxMemberKind::kGet &&
         getter->parameters.count == 1 && getter->parameters[0].type == VT_DISPATCH;
}

HRESULT RunGuarded(KxCall& call, void* instance, VARIANT* result) {
  try {
    return call.Run(instance, result);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace

HRESULT KxTypeInfo::QueryInterface(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(iid == IidOf<IUnknown>() || iid == IidOf<ITypeInfo>(), E_NOINTERFACE);
  *result = static_cast<ITypeInfo*>(this);
  return S_OK;
}

HRESULT KxTypeInfo::GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) {
  KX_REQUIRE(names && ids && count > 0, E_INVALIDARG);
  std::fill_n(ids, count, DISPID_UNKNOWN);
  const KxMemberGroup* group = names[0] ? members_.Find(names[0]) : nullptr;
  KX_REQUIRE(group, DISP_E_UNKNOWNNAME);

  ids[0] = group->First().dispid;
  for (UINT index = 1; index < count; ++index)
    ids[index] = FindParameter(group->First(), names[index]);
  return std::count(ids, ids + count, DISPID_UNKNOWN) == 0 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT KxTypeInfo::Invoke(void* instance, MEMBERID dispid, WORD flags, DISPPARAMS* given,
                           VARIANT* result, EXCEPINFO* exception, UINT* wrongArgument) {
  KX_REQUIRE(instance && IsWellFormed(given), E_INVALIDARG);
  const KxMemberGroup* group = members_.Find(dispid);
  KX_REQUIRE(group, DISP_E_MEMBERNOTFOUND);
  // A dispinterface has no slots: its implementation's own Invoke takes the call.
  if (described_.isDispinterface)
    return static_cast<IDispatch*>(instance)->Invoke(dispid, IID_NULL, LOCALE_INVARIANT, flags,
                                                     given, result, exception, wrongArgument);

  const Request request{instance, flags, *given, result, exception, wrongArgument};
  return KxCatchAllocation([&] {
    if (IsIndexingItsResult(group->read, flags, *given))
      return InvokeDefaultMemberOf(*group->read, request);
    const KxMemberDescription* member = group->Select(flags);
    return member ? InvokeMember(*member, request) : DISP_E_MEMBERNOTFOUND;
  });
}

HRESULT KxTypeInfo::GetDocumentation(MEMBERID dispid, BSTR* name, BSTR* help, DWORD* helpContext,
                                     BSTR* helpFile) {
  const KxMemberGroup* group = members_.Find(dispid);
  KX_REQUIRE(group || dispid == MEMBERID_NIL, TYPE_E_ELEMENTNOTFOUND);
  if (helpContext)
    *helpContext = 0;
  if (helpFile)
    *helpFile = nullptr;

  CComBSTR ownName(group ? group->First().name : described_.name);
  if (help)
    KX_TRY(CopyToBstr(group ? group->First().help : described_.help, help));
  if (name)
    *name = ownName.Detach();
  return S_OK;
}

HRESULT KxTypeInfo::InvokeMember(const KxMemberDescription& member, const Request& request) const {
  KxCall call(member);
  const HRESULT bound = call.Bind(request.given, request.wrongArgument);
  if (FAILED(bound) && call.Unconverted())
    return KxReportUnconverted(described_, member, *call.Unconverted(), bound);
  KX_TRY(bound);
  const HRESULT outcome = RunGuarded(call, request.instance, request.result);
  return FAILED(outcome) ? KxReportFailure(described_, member, outcome, request.exception) : S_OK;
}

HRESULT KxTypeInfo::InvokeDefaultMemberOf(const KxMemberDescription& getter,
                                          const Request& request) const {
  DISPPARAMS none{};
  CComVariant object;
  KX_TRY(InvokeMember(
      getter, {request.instance, DISPATCH_PROPERTYGET, none, &object, request.exception, nullptr}));
  KX_REQUIRE(object.pdispVal, DISP_E_BADPARAMCOUNT);

  const HRESULT outcome = object.pdispVal->Invoke(DISPID_VALUE, IID_NULL, LOCALE_INVARIANT,
                                                  request.flags, &request.given, request.result,
                                                  request.exception, request.wrongArgument);
  return outcome == DISP_E_MEMBERNOTFOUND ? DISP_E_BADPARAMCOUNT : outcome;
}

/*
 * Lets a script call C++ functions by name through IDispatch. GetIDsOfNames turns a name into a
 * member's number, and Invoke finds the member by that number, calls it and turns a ScriptFailure
 * into a script error.
 */
#include "tools/script_runner/script_object.h"

#include <algorithm>

#include "platform/atl/com_bstr.h"
#include "platform/text.h"

HRESULT ScriptObject::GetTypeInfoCount(UINT* count) {
  *count = 0;
  return S_OK;
}

HRESULT ScriptObject::GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo) {
  *typeInfo = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT ScriptObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  std::fill_n(ids, count, DISPID_UNKNOWN);
  for (const ScriptMember& member : members_) {
    // More than one name means named arguments, which are not supported.
    if (count == 1 && EqualsIgnoringCase(member.name, names[0])) {
      ids[0] = member.id;
      return S_OK;
    }
  }
  return DISP_E_UNKNOWNNAME;
}

HRESULT ScriptObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                             VARIANT* result, EXCEPINFO* exception, UINT*) {
  const auto member = std::ranges::find(members_, id, &ScriptMember::id);
  if (member == members_.end() || !(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET))) {
    return DISP_E_MEMBERNOTFOUND;
  }

  std::vector<CComVariant> arguments(parameters->rgvarg, parameters->rgvarg + parameters->cArgs);
  // DISPPARAMS holds the last argument first: for Echo 1, 2 it has 2, 1.
  std::ranges::reverse(arguments);

  CComVariant value;
  HRESULT outcome = S_OK;
  try {
    outcome = member->call(arguments, value);
  } catch (const ScriptFailure& failure) {
    if (!exception) {
      return failure.code;
    }
    *exception = {};
    exception->bstrSource = CComBSTR(L"WScript").Detach();
    exception->bstrDescription = CComBSTR(failure.description.c_str()).Detach();
    exception->scode = failure.code;
    return DISP_E_EXCEPTION;
  }
  // The caller passes no result when it discards the value; otherwise the value moves to it with
  // its ownership.
  return SUCCEEDED(outcome) && result ? value.Detach(result) : outcome;
}

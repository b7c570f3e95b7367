/*
 * Finds a member by name, invokes it through IDispatch and wraps what comes back, so that calls
 * chain from object to object until Number turns the last answer into a double.
 */
#include "script_value.h"

#include <iterator>
#include <vector>

#include "measure.h"
#include "platform/atl/com_bstr.h"

ScriptValue ScriptValue::operator()(const wchar_t* name,
                                    std::initializer_list<CComVariant> arguments) const {
  Check(value_.vt == VT_DISPATCH && value_.pdispVal ? S_OK : E_POINTER);
  IDispatch& object = *value_.pdispVal;
  CComBSTR spelled(name);
  DISPID member = DISPID_UNKNOWN;
  Check(object.GetIDsOfNames(IID{}, &spelled.m_str, 1, LOCALE_USER_DEFAULT, &member));
  // The last argument comes first, as a script engine passes them.
  std::vector<CComVariant> reversed(std::rbegin(arguments), std::rend(arguments));
  // No argument is named, which suits reads and calls; a property put would need its value named
  // DISPID_PROPERTYPUT.
  DISPPARAMS parameters = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  CComVariant result;
  Check(object.Invoke(member, IID{}, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                      &parameters, &result, nullptr, nullptr));
  return ScriptValue(std::move(result));
}

double ScriptValue::Number() const {
  CComVariant number;
  Check(number.ChangeType(VT_R8, &value_));
  return number.dblVal;
}

#include "script.h"

#include <vector>

#include "measure.h"
#include "platform/atl/com_bstr.h"

Script::Script(IDispatch* object) : value_(object) {}

Script Script::Call(const wchar_t* name, std::initializer_list<CComVariant> arguments) const {
  return Invoke(name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments, false);
}

void Script::Put(const wchar_t* name, const CComVariant& value) const {
  Invoke(name, DISPATCH_PROPERTYPUT, {value}, true);
}

Script Script::Invoke(const wchar_t* name, WORD flags, std::initializer_list<CComVariant> arguments,
                      bool isPut) const {
  Check(value_.vt == VT_DISPATCH && value_.pdispVal ? S_OK : E_POINTER);
  CComBSTR spelled(name);
  DISPID member = DISPID_UNKNOWN;
  Check(value_.pdispVal->GetIDsOfNames(IID{}, &spelled.m_str, 1, 0, &member));
  // Arguments go last first, and a script passes its variables by reference.
  std::vector<CComVariant> held(std::rbegin(arguments), std::rend(arguments));
  std::vector<VARIANT> references(held.size());
  for (std::size_t index = 0; index < held.size(); ++index) {
    references[index].vt = VT_BYREF | VT_VARIANT;
    references[index].pvarVal = &held[index];
  }
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS parameters = {references.data(), isPut ? &named : nullptr,
                           static_cast<UINT>(references.size()), isPut ? 1u : 0u};
  CComVariant result;
  Check(value_.pdispVal->Invoke(member, IID{}, 0, flags, &parameters, &result, nullptr, nullptr));
  return Script(result);
}

double Script::Number() const {
  CComVariant number;
  Check(number.ChangeType(VT_R8, &value_));
  return number.dblVal;
}

std::wstring Script::Text() const {
  CComVariant text;
  Check(text.ChangeType(VT_BSTR, &value_));
  return std::wstring(BstrView(text.bstrVal));
}

Script ScriptHost() {
  CComPtr<CKxApplication> host;
  Check(CKxApplication::Start(host));
  return Script(host.p);
}

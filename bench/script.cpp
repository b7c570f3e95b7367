/*
 * Drives objects by member name through IDispatch. Reads, calls and property puts all end in
 * Invoke, which looks the name up, lays out the arguments and wraps the answer as another Script,
 * so that calls can be chained. ScriptHost supplies the first object of a chain.
 */
#include "script.h"

#include <iterator>
#include <vector>

#include "measure.h"
#include "platform/atl/com_bstr.h"

void Script::Put(const wchar_t* name, const CComVariant& value) const {
  Invoke(name, DISPATCH_PROPERTYPUT, {value});
}

Script Script::Invoke(const wchar_t* name, WORD flags,
                      std::initializer_list<CComVariant> arguments) const {
  // A number, a string or a null object has no members to look up, so this throws before the
  // lookup.
  Check(value_.vt == VT_DISPATCH && value_.pdispVal ? S_OK : E_POINTER);
  IDispatch& object = *value_.pdispVal;
  CComBSTR spelled(name);
  DISPID member = DISPID_UNKNOWN;
  Check(object.GetIDsOfNames(IID{}, &spelled.m_str, 1, LOCALE_USER_DEFAULT, &member));
  // The last argument comes first, as a script engine passes them.
  std::vector<CComVariant> held(std::rbegin(arguments), std::rend(arguments));
  const bool isByReference = arguments_ == ScriptArguments::kByReference;
  // Stays empty when passing by value. Otherwise each entry points into held, which must keep its
  // size and outlive the call.
  std::vector<VARIANT> references(isByReference ? held.size() : 0);
  for (std::size_t index = 0; index < references.size(); ++index) {
    references[index].vt = VT_BYREF | VT_VARIANT;
    references[index].pvarVal = &held[index];
  }
  const bool isPut = flags == DISPATCH_PROPERTYPUT;
  // A property put has to name its new value DISPID_PROPERTYPUT; reads and calls pass no named
  // argument.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS parameters = {isByReference ? references.data() : held.data(),
                           isPut ? &named : nullptr, static_cast<UINT>(held.size()),
                           isPut ? 1u : 0u};
  CComVariant result;
  Check(object.Invoke(member, IID{}, LOCALE_USER_DEFAULT, flags, &parameters, &result, nullptr,
                      nullptr));
  return Script(result, arguments_);
}

double Script::Number() const {
  // Converting into a separate variant leaves the held value as it was.
  CComVariant number;
  Check(number.ChangeType(VT_R8, &value_));
  return number.dblVal;
}

std::wstring Script::Text() const {
  CComVariant text;
  Check(text.ChangeType(VT_BSTR, &value_));
  return std::wstring(BstrView(text.bstrVal));
}

Script ScriptHost(ScriptArguments arguments) {
  CComPtr<CKxApplication> host;
  Check(CKxApplication::Start(host));
  return Script(CComVariant(host.p), arguments);
}

Script SketchOnXYPlane(const Script& part) {
  const Script plane = part(L"WorkPlanes")(L"Item", L"XY Plane");
  return part(L"Sketches")(L"Add", plane);
}

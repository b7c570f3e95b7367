/*
 * Calls members by name through IDispatch and wraps each outcome in a new `Late`, so that calls
 * chain. `Invoke` resolves the name, passes the arguments and turns an exception into its own code
 * and text. The readers go through `Value`, which fails the test when the chain has failed, and
 * then convert.
 */
#include "support/late.h"

#include <algorithm>

namespace {

// Takes over the texts of the record, and keeps its description.
std::wstring DescriptionOf(const EXCEPINFO& exception) {
  CComBSTR description;
  description.Attach(exception.bstrDescription);
  // Each temporary takes ownership of one text and frees it at once; without this the two would
  // leak.
  for (BSTR text : {exception.bstrSource, exception.bstrHelpFile})
    CComBSTR().Attach(text);
  return std::wstring(description.View());
}

}  // namespace

Late Late::Invoke(const wchar_t* name, WORD flags, std::vector<CComVariant> arguments) const {
  // The first failure passes on with its description, and later links of the chain call nothing.
  if (FAILED(result_))
    return *this;
  if (value_.vt != VT_DISPATCH || !value_.pdispVal)
    return {E_POINTER, {}};

  CComBSTR spelled(name);
  DISPID member = DISPID_UNKNOWN;
  const HRESULT found = value_.pdispVal->GetIDsOfNames(IID{}, &spelled.m_str, 1, 0, &member);
  if (FAILED(found))
    return {found, {}};

  // IDispatch takes the last argument first: (1, 2) is passed as {2, 1}.
  std::ranges::reverse(arguments);
  // A property put must name its value argument with this id.
  DISPID valueId = DISPID_PROPERTYPUT;
  const bool isPut = flags == DISPATCH_PROPERTYPUT;
  DISPPARAMS parameters = {arguments.data(), isPut ? &valueId : nullptr,
                           static_cast<UINT>(arguments.size()), isPut ? 1u : 0u};
  CComVariant value;
  EXCEPINFO exception = {};
  const HRESULT result =
      value_.pdispVal->Invoke(member, IID{}, 0, flags, &parameters, &value, &exception, nullptr);
  if (result != DISP_E_EXCEPTION)
    return {result, value};
  std::wstring description = DescriptionOf(exception);
  return {exception.scode, value, std::move(description)};
}

CComVariant Late::Value() const {
  EXPECT_OK(result_);
  return value_;
}

CComVariant Late::ValueAs(VARTYPE type) const {
  CComVariant converted;
  const CComVariant value = Value();
  EXPECT_OK(converted.ChangeType(type, &value));
  return converted;
}

std::wstring Late::Text() const {
  return std::wstring(BstrView(ValueAs(VT_BSTR).bstrVal));
}

CComPtr<IDispatch> Late::Object() const {
  const CComVariant value = Value();
  const bool isObject = value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN;
  EXPECT_TRUE(isObject) << "the value has type " << value.vt;
  // `punkVal` serves both types: the pointers share the variant's union, and IDispatch derives
  // from IUnknown.
  return ::As<IDispatch>(isObject ? value.punkVal : nullptr);
}

std::wstring ErrorInfoDescription() {
  CComPtr<IErrorInfo> error;
  if (GetErrorInfo(0, &error) != S_OK || !error)
    return {};
  CComBSTR description;
  EXPECT_OK(error->GetDescription(&description));
  return std::wstring(description.View());
}

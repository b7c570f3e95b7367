/*
 * Makes late-bound calls the way a script engine does and boils each down to an Outcome that tests
 * can compare. Perform resolves the names, lays the arguments out as Invoke wants them, and takes
 * over the strings that come back. ExpectStandardLateBinding feeds it a table of calls on one
 * probe, so earlier rows set the state that later rows read, and their order matters.
 */
#include "dispatch/calls.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "apikit/make_object.h"
#include "dispatch/probe.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"

namespace {

// Takes ownership: the string is freed on return. Perform also passes the null strings of a call
// that raised nothing.
std::wstring TakeText(BSTR text) {
  CComBSTR owner;
  owner.Attach(text);
  return std::wstring(owner.View());
}

}  // namespace

// `call` is a copy because its names and arguments are rearranged below. Copied references still
// point at the caller's variables, so writes reach them.
Outcome Perform(IDispatch* object, LateCall call) {
  Outcome outcome;
  // The member goes first, as GetIDsOfNames expects, and the argument names after it. One unknown
  // name fails the whole lookup, and Invoke is then not reached.
  call.names.insert(call.names.begin(), call.member);
  std::vector<DISPID> ids(call.names.size());
  outcome.status = object->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(call.names.data()),
                                         static_cast<UINT>(ids.size()), LOCALE_INVARIANT, &ids[0]);
  if (FAILED(outcome.status))
    return outcome;

  if (call.flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))
    ids.push_back(DISPID_PROPERTYPUT);
  // Invoke wants arguments last to first, with the named ones in front. For Choose(1, Ratio 4,
  // unit "cm") the ids are Choose, Ratio, unit; reversed without the member they are unit, Ratio,
  // which line up with "cm", 4, 1. In a write, DISPID_PROPERTYPUT was added last and so comes
  // first, beside the value.
  std::vector<DISPID> named(ids.rbegin(), ids.rend() - 1);
  std::ranges::reverse(call.arguments);
  DISPPARAMS parameters{call.arguments.data(), named.data(),
                        static_cast<UINT>(call.arguments.size()), static_cast<UINT>(named.size())};
  CComVariant result;
  EXCEPINFO exception{};
  outcome.status = object->Invoke(ids[0], IID_NULL, LOCALE_INVARIANT, call.flags, &parameters,
                                  &result, &exception, &outcome.wrongArgument);
  if (SUCCEEDED(outcome.status))
    outcome.result = Show(result);
  outcome.failure = exception.scode;
  outcome.description = TakeText(exception.bstrDescription);
  // Taken only to be freed, since the caller of Invoke owns this string.
  TakeText(exception.bstrSource);
  return outcome;
}

void ExpectStandardLateBinding(ITypeInfo* typeInfo) {
  const CComPtr<Probe> probe = KxNew<ProbeObject>(typeInfo);
  const CComPtr<Probe> other = KxNew<ProbeObject>(typeInfo, L"other");
  // The rows hold pointers to these variables, which therefore have to outlive the table.
  CComVariant seven(L"7");
  CComVariant held(other), named(L"label"), weight(2.5);
  LONG counter = 41;
  CComBSTR label;
  CComPtr<Probe> partner;

  const struct {
    LateCall call;
    const wchar_t* result;
    HRESULT status = S_OK;
    HRESULT failure = S_OK;
  } cases[] = {
      {{L"Label", DISPATCH_PROPERTYPUT, {12}}, L"empty"},
      {{L"LABEL", kRead}, L"'12'"},
      {{L"Depth", DISPATCH_PROPERTYGET}, L"1"},
      {{L"Partner", kRead}, L"<nothing>"},
      {{L"Partner", DISPATCH_PROPERTYPUTREF, {other}}, L"empty"},
      {{L"Partner", kRead}, L"<other>"},
      {{L"Item", DISPATCH_PROPERTYPUT, {3, L"2.5"}}, L"empty"},
      {{L"Item", kRead, {3.2}}, L"2.5r"},
      {{L"_NewEnum", kRead}, L"<12>"},
      {{L"Mix", kRead, {1, 2.0, L"x", 0.25, true, Variable(seven)}}, L"'1r, 2, 'x', 0.25r, -1, 7'"},
      {{L"Choose", kRead, {1}}, L"'1, missing, 11, 'mm', 0.5r'"},
      {{L"Choose", kRead, {1, 2, 10, L"in", 3}}, L"'1, 2, 10, 'in', 3r'"},
      {{L"Choose", kRead, {1, 4, L"cm"}, {L"Ratio", L"unit"}}, L"'1, missing, 11, 'cm', 4r'"},
      {{L"Exchange",
        DISPATCH_METHOD,
        {ReferenceTo(&counter, VT_I4), ReferenceTo(&label, VT_BSTR),
         ReferenceTo(&partner, VT_DISPATCH)}},
       L"empty"},
      {{L"Weigh", kRead, {Variable(held), Variable(named), Variable(weight)}}, L"8.5r"},
      {{L"Weigh", kRead, {static_cast<IDispatch*>(nullptr), L"", 2}}, L"2r"},
      {{L"Take", DISPATCH_METHOD, {other}}, L"empty"},
      {{L"Take", DISPATCH_METHOD}, L"empty"},
      {{L"Fail", DISPATCH_METHOD, {S_FALSE}}, L"empty"},
      {{L"Fail", DISPATCH_METHOD, {E_ABORT}}, L"empty", DISP_E_EXCEPTION, E_ABORT},
      {{L"Item", kRead, {4}}, L"empty", DISP_E_EXCEPTION, E_INVALIDARG},
      {{L"Item", kRead}, L"empty", DISP_E_BADPARAMCOUNT},
      {{L"Item", kRead, {L"three"}}, L"empty", DISP_E_TYPEMISMATCH},
      {{L"Item", kRead, {1e12}}, L"empty", DISP_E_OVERFLOW},
      {{L"Depth", DISPATCH_PROPERTYPUT, {2}}, L"empty", DISP_E_MEMBERNOTFOUND},
      {{L"Fail", DISPATCH_PROPERTYGET, {0}}, L"empty", DISP_E_MEMBERNOTFOUND},
      {{L"Width", kRead}, L"empty", DISP_E_UNKNOWNNAME},
      {{L"Choose", kRead, {1, 2}, {L"width"}}, L"empty", DISP_E_UNKNOWNNAME},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::Message()
                 << "row " << &expected - cases << ": " << ToUtf8(expected.call.member));
    const Outcome outcome = Perform(probe, expected.call);
    EXPECT_EQ(outcome.status, expected.status);
    EXPECT_EQ(outcome.result, expected.result);
    EXPECT_EQ(outcome.failure, expected.failure);
  }
  // Written through the references in the Exchange row, 41 becoming 42.
  EXPECT_EQ(counter, 42);
  EXPECT_EQ(label.View(), L"12");
  EXPECT_EQ(partner.p, other.p);
}

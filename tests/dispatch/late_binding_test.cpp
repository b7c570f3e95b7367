/*
 * Tests late binding on the probe and the type descriptions behind it. Most calls go through
 * Perform, which orders arguments as a script engine would; the tests of malformed calls and of
 * failures by different roads call Invoke directly to control its raw parameters. Between them
 * they cover conversion, writing back to variables, the looser forms that scripts use, and how
 * errors are reported. The last test compares the type library with the library's own list of
 * interfaces.
 */
#include <gmock/gmock.h>

#include "apikit/dispatch.h"
#include "apikit/host_object.h"
#include "apikit/module_counts.h"
#include "apikit/type_lib.h"
#include "dispatch/calls.h"
#include "dispatch/probe.h"
#include "idl/collections.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_safe_array.h"

namespace {

CComPtr<Probe> NewProbe(const wchar_t* label) {
  return KxNew<ProbeObject>(ProbeObject::OwnTypeInfo(), label);
}

// Builds an array of variants, the form in which scripts hold arrays. The local array is destroyed
// on return, so the result has to own a copy.
CComVariant ScriptArray(std::initializer_list<CComVariant> values) {
  CComSafeArray<VARIANT> array(static_cast<ULONG>(values.size()));
  VARIANT* element = array.begin();
  for (const CComVariant& value : values)
    value.CopyTo(element++);
  return array.m_psa;
}

// An object that is no probe.
class Stranger : public XUnknown {};

class LateBindingTest : public testing::Test {
 protected:
  void TearDown() override {
    // The fixture's own probe has to go before the count, or it would be taken for a leak.
    probe_.Release();
    EXPECT_EQ(XLayerObjectCount(), 0u);
  }

  CComPtr<Probe> probe_ = NewProbe(L"probe");
};

TEST_F(LateBindingTest, FollowsTheRulesOfAutomation) {
  ExpectStandardLateBinding(ProbeObject::OwnTypeInfo());
}

// Positions count in Invoke's order, from the last argument back. In Choose(1, 2, "dark", "mm"),
// "mm" is 0 and "dark" is 1. A wrong number of arguments has no single culprit, so the index stays
// at kNoArgument.
TEST_F(LateBindingTest, PointsAtTheWrongArgument) {
  // A valid object, but without the Probe interface: it passes as an object and fails only when
  // asked for that interface.
  const CComVariant stranger(KxNew<Stranger>()->Identity());
  CComVariant variable;
  double number = 0;
  const struct {
    LateCall call;
    HRESULT status;
    UINT wrongArgument;
  } cases[] = {
      {{L"Choose", kRead, {1, 2, L"dark", L"mm"}}, DISP_E_TYPEMISMATCH, 1},
      {{L"Choose", kRead, {CComVariant::Missing(), 2}}, DISP_E_PARAMNOTOPTIONAL, 1},
      {{L"Choose", kRead, {1, 2}, {L"size"}}, DISP_E_PARAMNOTFOUND, 0},
      {{L"Choose", kRead, {1, 2, 3, 4, 5, 6}}, DISP_E_BADPARAMCOUNT, kNoArgument},
      {{L"Partner", DISPATCH_PROPERTYPUTREF, {stranger}}, DISP_E_TYPEMISMATCH, 0},
      {{L"Partner", DISPATCH_PROPERTYPUTREF, {5}}, DISP_E_TYPEMISMATCH, 0},
      {{L"Labels", kRead, {ScriptArray({probe_, stranger})}}, DISP_E_TYPEMISMATCH, 0},
      {{L"Double", kRead, {2.0}}, DISP_E_TYPEMISMATCH, 0},
      {{L"Item", kRead, {ReferenceTo<LONG>(nullptr, VT_I4)}}, DISP_E_TYPEMISMATCH, 0},
      {{L"Exchange", kRead, {ReferenceTo(&number, VT_R8), Variable(variable), probe_}},
       DISP_E_TYPEMISMATCH,
       2},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    const Outcome outcome = Perform(probe_, expected.call);
    EXPECT_EQ(outcome.status, expected.status);
    EXPECT_EQ(outcome.wrongArgument, expected.wrongArgument);
  }
}

// An argument that cannot be converted to its parameter's type keeps the conversion's own code, and
// the error object names it, with the type that it takes.
TEST_F(LateBindingTest, AnArgumentNotConvertedIsNamed) {
  // The value of a property write goes by the property's own name, so "heavy" is reported as Item,
  // whereas a bad index is reported as index.
  const struct {
    LateCall call;
    HRESULT failure;
    const wchar_t* description;
  } cases[] = {
      {{L"Item", kRead, {L"three"}},
       DISP_E_TYPEMISMATCH,
       L"Probe.Item failed: index is of the wrong type (a whole number from -2147483648 to "
       L"2147483647)"},
      {{L"Item", kRead, {1e12}},
       DISP_E_OVERFLOW,
       L"Probe.Item failed: index is out of its range (a whole number from -2147483648 to "
       L"2147483647)"},
      {{L"Item", DISPATCH_PROPERTYPUT, {3, L"heavy"}},
       DISP_E_TYPEMISMATCH,
       L"Probe.Item failed: Item is of the wrong type (a number)"},
      {{L"Partner", DISPATCH_PROPERTYPUTREF, {5}},
       DISP_E_TYPEMISMATCH,
       L"Probe.Partner failed: Partner is of the wrong type (an object)"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    const Outcome outcome = Perform(probe_, expected.call);
    EXPECT_EQ(outcome.status, expected.failure);
    CComPtr<IErrorInfo> error;
    // GetErrorInfo takes the error object away from the thread, so each row has to set a new one;
    // with none set the answer would be S_FALSE.
    ASSERT_EQ(GetErrorInfo(0, &error), S_OK);
    CComBSTR description;
    ASSERT_EQ(error->GetDescription(&description), S_OK);
    EXPECT_EQ(description.View(), expected.description);
  }
}

TEST_F(LateBindingTest, WritesBackToScriptVariables) {
  probe_->putref_Partner(NewProbe(L"first"));
  // Each variable starts with a type other than the one it ends with: the text "4" becomes the
  // number 5, an object becomes the text 'probe', and an empty variable receives the partner.
  CComVariant counter(L"4"), label(NewProbe(L"replaced")), partner;

  Perform(probe_, {L"Exchange", kRead, {Variable(counter), Variable(label), Variable(partner)}});

  EXPECT_EQ(Show(ScriptArray({counter, label, partner})), L"[5, 'probe', <first>]");
  // Plain values in place of references are accepted as well; what the member writes back is then
  // dropped.
  EXPECT_EQ(Perform(probe_, {L"Exchange", kRead, {1, 0, partner}}).status, S_OK);
}

TEST_F(LateBindingTest, ArraysComeAndGoAsScriptsHaveThem) {
  // Elements are converted one by one: the text "2.5" doubles to 5, and an empty element counts as
  // 0. Passed by reference, the array is replaced in the variable itself.
  CComVariant values = ScriptArray({1, L"2.5", CComVariant()});
  Perform(probe_, {L"Double", kRead, {Variable(values)}});
  EXPECT_EQ(Show(values), L"[2r, 5r, 0r]");

  const CComVariant probes = ScriptArray({probe_, NewProbe(L"second")});
  EXPECT_EQ(Perform(probe_, {L"Labels", kRead, {probes}}).result, L"['probe', 'second']");
}

TEST_F(LateBindingTest, AcceptsTheLaxFormsOfScripts) {
  // An object assigned by an ordinary write, without the by-reference flag, is accepted too.
  EXPECT_EQ(Perform(probe_, {L"Partner", DISPATCH_PROPERTYPUT, {NewProbe(L"p")}}).status, S_OK);
  EXPECT_EQ(Perform(probe_, {L"Label", DISPATCH_METHOD}).result, L"'probe'");

  // Partner takes no index, so the 2 goes on to the partner's default member: this sets item 2 of
  // the partner to 7. It relies on the partner assigned above.
  EXPECT_EQ(Perform(probe_, {L"Partner", DISPATCH_PROPERTYPUT, {2, 7}}).status, S_OK);
  EXPECT_EQ(Perform(probe_, {L"Partner", kRead, {2}}).result, L"7r");

  // A gap left in an optional place takes the parameter's default, here 11.
  EXPECT_EQ(Perform(probe_, {L"Choose", kRead, {1, 2, CComVariant::Missing(), L"m"}}).result,
            L"'1, 2, 11, 'm', 0.5r'");
}

TEST_F(LateBindingTest, FailuresAndExceptionsNameTheMember) {
  EXPECT_EQ(Perform(probe_, {L"Item", kRead, {1}}).description,
            L"Probe.Item failed: an argument is not valid");
  EXPECT_EQ(Perform(probe_, {L"Throw", kRead, {true}}).failure, E_OUTOFMEMORY);

  // A thrown exception reaches the script as E_UNEXPECTED, with a description that names the
  // member but gives no reason.
  const Outcome thrown = Perform(probe_, {L"Throw", kRead, {false}});
  EXPECT_EQ(thrown.status, DISP_E_EXCEPTION);
  EXPECT_EQ(thrown.failure, E_UNEXPECTED);
  EXPECT_EQ(thrown.description, L"Probe.Throw failed");
}

// By its name, as the default member, or as the default member of a property's result, a member
// fails alike: with the exception that the caller takes, or else with the failure itself.
TEST_F(LateBindingTest, AFailureIsTheSameByEveryRoad) {
  // The third road needs a partner: Partner is called with index 4, which passes on to the
  // partner's default member, Item.
  ASSERT_EQ(Perform(probe_, {L"Partner", DISPATCH_PROPERTYPUTREF, {NewProbe(L"other")}}).status,
            S_OK);
  DISPID item = DISPID_UNKNOWN, partner = DISPID_UNKNOWN;
  // GetIDsOfNames takes its names as non-const pointers but only reads them, hence the casts.
  LPOLESTR names[] = {const_cast<LPOLESTR>(L"Item"), const_cast<LPOLESTR>(L"Partner")};
  ASSERT_EQ(probe_->GetIDsOfNames(IID_NULL, &names[0], 1, LOCALE_INVARIANT, &item), S_OK);
  ASSERT_EQ(probe_->GetIDsOfNames(IID_NULL, &names[1], 1, LOCALE_INVARIANT, &partner), S_OK);
  const struct {
    const char* road;
    DISPID member;
  } kRoads[] = {{"by name", item}, {"default member", DISPID_VALUE}, {"its result's", partner}};
  for (const auto& road : kRoads) {
    SCOPED_TRACE(road.road);
    // Nothing was stored under 4 in either probe, so Item fails with E_INVALIDARG on every road.
    CComVariant index(4), result;
    DISPPARAMS parameters{&index, nullptr, 1, 0};
    EXCEPINFO exception{};
    EXPECT_EQ(probe_->Invoke(road.member, IID_NULL, LOCALE_INVARIANT, kRead, &parameters, &result,
                             &exception, nullptr),
              DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, E_INVALIDARG);
    // The caller owns the strings in EXCEPINFO; attaching them frees them at the end of each
    // round.
    CComBSTR description, source;
    description.Attach(exception.bstrDescription);
    source.Attach(exception.bstrSource);
    EXPECT_EQ(description.View(), L"Probe.Item failed: an argument is not valid");
    // With no EXCEPINFO to fill, the failure itself has to be the return value, not
    // DISP_E_EXCEPTION.
    EXPECT_EQ(probe_->Invoke(road.member, IID_NULL, LOCALE_INVARIANT, kRead, &parameters, &result,
                             nullptr, nullptr),
              E_INVALIDARG);
  }
}

TEST_F(LateBindingTest, RefusesMalformedCalls) {
  // The outputs are all null, so a successful call must also cope with a result that nobody wants.
  const auto invoke = [&](DISPID member, DISPPARAMS* parameters, REFIID iid = IID_NULL) {
    return probe_->Invoke(member, iid, 0, kRead, parameters, nullptr, nullptr, nullptr);
  };
  DISPPARAMS none{};
  // Claims one argument but has no array to hold it.
  DISPPARAMS hollow{nullptr, nullptr, 1, 0};

  EXPECT_EQ(invoke(DISPID_NEWENUM, &none), S_OK);
  // Invoke's interface argument is reserved and has to be IID_NULL, even when the interface named
  // is the object's own.
  EXPECT_EQ(invoke(DISPID_NEWENUM, &none, IidOf<Probe>()), DISP_E_UNKNOWNINTERFACE);
  EXPECT_EQ(invoke(DISPID_VALUE, nullptr), E_INVALIDARG);
  EXPECT_EQ(invoke(DISPID_VALUE, &hollow), E_INVALIDARG);
  // The extremes catch a lookup that overflows or uses the number as an index; -5 and -1 lie on
  // either side of the special numbers that are in use.
  for (const DISPID unknown : {INT32_MIN, -5, -1, 1, 1000, INT32_MAX})
    EXPECT_EQ(invoke(unknown, &none), DISP_E_MEMBERNOTFOUND) << unknown;
}

TEST(TypeLibraryTest, DescribesEveryInterfaceOfTheProductAndNoOther) {
  // OLE unloads a library when its last description is released, and reads the whole file again
  // on the next request. Holding the first, the test reads it once.
  CComPtr<ITypeInfo> first;
  for (const KxInterfaceDescription& described : KxDescribeLibrary().interfaces) {
    CComPtr<ITypeInfo> typeInfo;
    ASSERT_EQ(KxHostDispatch::GetTypeInfo(described.iid, &typeInfo), S_OK);
    if (!first)
      first = typeInfo;
    CComBSTR name, help;
    ASSERT_EQ(typeInfo->GetDocumentation(MEMBERID_NIL, &name, &help, nullptr, nullptr), S_OK);
    EXPECT_EQ(name.View(), described.name);
    EXPECT_EQ(help.View(), described.help);
    // 0 means that the interface is not in the library, so real positions start at 1.
    EXPECT_NE(KxTypeLib::IndexOf(described.iid), 0u);
  }
  CComPtr<ITypeInfo> none;
  // Probe belongs to the tests, so neither lookup may find it in the product's library.
  EXPECT_EQ(KxHostDispatch::GetTypeInfo(IidOf<Probe>(), &none), E_FAIL);
  EXPECT_EQ(KxTypeLib::IndexOf(IidOf<Probe>()), 0u);
}

}  // namespace

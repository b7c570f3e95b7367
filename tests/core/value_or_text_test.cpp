/*
 * Runs KxReadValueOrText and KxReadOptionalCode over tables of variants and rules. Each table row
 * starts from marker values, -1 and "stale", so that the checks tell an output that was written
 * from one left alone. The test between the two tables reads user parameters made in a part, then
 * undoes them to see that a removed one is refused.
 */
#include "core/arguments/value_or_text.h"

#include <limits>

#include "core/arguments/optional_codes.h"
#include "platform/atl/com_safe_array.h"
#include "support/host_test.h"
#include "support/late.h"

namespace {

using ValueOrTextTest = PartTest;

constexpr HRESULT kMismatch = DISP_E_TYPEMISMATCH;

// A row that gives only a result expects number and text untouched, since these defaults equal
// what `result` holds before the call. {S_OK} alone thus means a success that wrote nothing, as
// for a missing value under kOptionalHostValueRules.
struct Expected {
  HRESULT result;
  double number = -1;
  std::wstring text = L"stale";
};

// The forms on which the readers differ, each with what four sets of rules make of it.
TEST_F(ValueOrTextTest, RulesDifferOnMissingValuesNullTextsAndOtherTypes) {
  BSTR nullText = nullptr;
  VARIANT nullPlain{};
  nullPlain.vt = VT_BSTR;
  VARIANT nullByReference{};
  nullByReference.vt = VT_BYREF | VT_BSTR;
  nullByReference.pbstrVal = &nullText;
  CComSafeArray<BSTR> texts(1);
  VARIANT array{};
  array.vt = VT_ARRAY | VT_BSTR;
  // Borrowed: `texts` frees the array, and a plain VARIANT has no destructor that would free it
  // again.
  array.parray = texts;
  CComVariant text(L"3 mm");
  VARIANT textByReference{};
  textByReference.vt = VT_BYREF | VT_VARIANT;
  textByReference.pvarVal = &text;

  const KxValueOrTextRules* rules[] = {&kHostValueRules, &kOptionalHostValueRules,
                                       &kParameterValueRules, &kNamedParameterRules};
  struct {
    // A CComVariant in the table is copied here bit by bit, and its temporary then cleared.
    // Numbers and empty values survive that. A text would not, so it goes in by reference to
    // `text`, which outlives the table.
    VARIANT value;
    Expected expected[4];
  } cases[] = {
      {CComVariant(2.5), {{S_OK, 2.5, L""}, {S_OK, 2.5, L""}, {S_OK, 2.5, L""}, {S_OK, 2.5, L""}}},
      {textByReference,
       {{S_OK, 0, L"3 mm"}, {S_OK, 0, L"3 mm"}, {S_OK, 0, L"3 mm"}, {S_OK, 0, L"3 mm"}}},
      {nullPlain, {{E_INVALIDARG}, {E_INVALIDARG}, {S_OK, 0, L""}, {S_OK, 0, L""}}},
      {nullByReference, {{E_INVALIDARG}, {E_INVALIDARG}, {S_OK, 0, L""}, {S_OK, 0, L""}}},
      {CComVariant::Missing(), {{kMismatch}, {S_OK}, {E_INVALIDARG}, {S_OK}}},
      {CComVariant(), {{S_OK, 0, L""}, {S_OK}, {E_INVALIDARG}, {S_OK}}},
      {array, {{kMismatch}, {kMismatch}, {kMismatch}, {kMismatch}}},
      {CComVariant(true), {{S_OK, -1, L""}, {S_OK, -1, L""}, {kMismatch}, {S_OK, -1, L""}}},
      {CComVariant(std::numeric_limits<double>::infinity()),
       {{E_INVALIDARG}, {E_INVALIDARG}, {E_INVALIDARG}, {E_INVALIDARG}}},
  };
  for (int form = 0; auto& test : cases) {
    for (int set = 0; set < 4; ++set) {
      SCOPED_TRACE(testing::Message() << "form " << form << ", rules " << set);
      KxFeatureValue result{-1, L"stale"};
      EXPECT_HR(KxReadValueOrText(test.value, *rules[set], result), test.expected[set].result);
      EXPECT_EQ(result.number, test.expected[set].number);
      EXPECT_EQ(result.text, test.expected[set].text);
    }
    ++form;
  }
}

TEST_F(ValueOrTextTest, ParameterGivesItsNameOrItsValue) {
  const Late users = Late(part_.Script())(L"Parameters")(L"UserParameters");
  const CComVariant width = users(L"AddByExpression", L"Width", L"1 in", L"mm").Value();
  const CComVariant label = users(L"Add", L"Label", L"steel", L"Text").Value();

  KxFeatureValue result;
  ASSERT_OK(KxReadValueOrText(width, kNamedParameterRules, result));
  EXPECT_EQ(result.text, L"Width");
  ASSERT_OK(KxReadValueOrText(width, kParameterValueRules, result));
  // One inch comes out as 2.54, in centimetres, although the parameter was added with mm.
  EXPECT_EQ(result.number, 2.54);
  EXPECT_EQ(result.text, L"");
  ASSERT_OK(KxReadValueOrText(label, kParameterValueRules, result));
  EXPECT_EQ(result.text, L"steel");

  const CComVariant other = As<IDispatch>(part_.Script());
  EXPECT_HR(KxReadValueOrText(other, kNamedParameterRules, result), E_FAIL);
  EXPECT_HR(KxReadValueOrText(other, kParameterValueRules, result), E_FAIL);

  // Two parameters were added, so it takes two undos to remove `width`, the first of them. The
  // variant still holds its object, but the read fails and keeps the earlier text.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_HR(KxReadValueOrText(width, kNamedParameterRules, result), E_FAIL);
  EXPECT_EQ(result.text, L"steel");
}

TEST_F(ValueOrTextTest, OptionalCodeFallsBackConvertsAndChecksItsList) {
  static constexpr LONG kKinds[] = {0x20201, 0x20202};
  // The text 131586 converts to 0x20202, which is listed; 0x20203 is not, and `code` stays -1.
  const KxOptionalCodeRules listed{7, kKinds};
  const KxOptionalCodeRules passing{7, {}, false, true};
  // Takes a LONG as it stands: 5 passes, while the same 5 as a short is refused. An empty variant
  // still gives the fallback 7.
  const KxOptionalCodeRules exact{7, {}, true};
  struct {
    CComVariant value;
    const KxOptionalCodeRules& rules;
    HRESULT result;
    LONG code;
  } cases[] = {
      {CComVariant::Missing(), listed, S_OK, 7},
      {CComVariant(), exact, S_OK, 7},
      {CComVariant(L"131586"), listed, S_OK, 0x20202},
      {CComVariant(0x20203), listed, E_INVALIDARG, -1},
      {CComVariant(L"wide"), listed, E_INVALIDARG, -1},
      {CComVariant(L"wide"), passing, kMismatch, -1},
      {CComVariant(5.0), passing, S_OK, 5},
      {CComVariant(short{5}), exact, E_INVALIDARG, -1},
      {CComVariant(5), exact, S_OK, 5},
  };
  for (auto& test : cases) {
    SCOPED_TRACE(test.value.vt);
    LONG code = -1;
    EXPECT_HR(KxReadOptionalCode(test.value, test.rules, code), test.result);
    EXPECT_EQ(code, test.code);
  }
}

}  // namespace

/*
 * Checks how arguments that arrive as variants become C++ values: numbers or texts, flags,
 * objects, and options looked up by name in a map. References are followed to the value behind
 * them, and a chain that ends nowhere is refused. Optional readers leave the caller's default
 * alone when nothing was given, where required ones fail.
 */
#include <limits>

#include "apikit/name_value_map.h"
#include "core/arguments/variants.h"
#include "list_test.h"
#include "platform/atl/com_bstr.h"

namespace {

using VariantArgumentsTest = ListTest;

// The result only points at `value`, which has to outlive it. Null is let through, to build a
// reference to nothing.
VARIANT ReferenceTo(VARIANT* value) {
  VARIANT reference{};
  reference.vt = VT_BYREF | VT_VARIANT;
  reference.pvarVal = value;
  return reference;
}

TEST_F(VariantArgumentsTest, NumberOrTextIsReadThroughAnyReferences) {
  CComVariant invalid;
  invalid.vt = 0x0FFE;
  struct {
    CComVariant value;
    HRESULT result;
    double number = 0;
    std::wstring text = {};
  } cases[] = {
      {short{3}, S_OK, 3},
      {2.5, S_OK, 2.5},
      {L"3", S_OK, 0, L"3"},
      {true, DISP_E_TYPEMISMATCH},
      {a_, DISP_E_TYPEMISMATCH},
      {std::numeric_limits<double>::infinity(), E_INVALIDARG},
      {CComVariant(), E_INVALIDARG},
      {CComVariant::Missing(), E_INVALIDARG},
      {std::move(invalid), DISP_E_BADVARTYPE},
  };
  for (auto& test : cases) {
    SCOPED_TRACE(test.value.vt);
    VARIANT inner = ReferenceTo(&test.value);
    std::wstring text = L"stale";
    double number = -1;
    bool isText = false;
    // Two references deep. Unlike KxReadValueOrText, a failure here resets the outputs: -1 and
    // "stale" become 0 and an empty text. The text "3" stays a text and leaves the number at 0.
    EXPECT_HR(KxUtil::GetStringOrDouble(ReferenceTo(&inner), text, number, isText), test.result);
    EXPECT_EQ(number, test.number);
    EXPECT_EQ(text, test.text);
    EXPECT_EQ(isText, !text.empty());
  }
}

TEST_F(VariantArgumentsTest, ReferenceToNothingOrToItselfIsRefused) {
  VARIANT ring{};
  // Points at itself, so a reader that followed references without a limit would never return.
  ring = ReferenceTo(&ring);
  LONG number = 0;
  EXPECT_HR(KxReadOptional(ring, number), E_INVALIDARG);
  EXPECT_HR(KxReadOptional(ReferenceTo(nullptr), number), E_INVALIDARG);
}

TEST_F(VariantArgumentsTest, OptionalArgumentKeepsItsDefaultAndRequiredOneInsists) {
  bool flag = true;
  EXPECT_OK(KxReadOptional(CComVariant::Missing(), flag));
  EXPECT_TRUE(flag);
  EXPECT_OK(KxReadOptional(CComVariant(0), flag));
  EXPECT_FALSE(flag);
  EXPECT_HR(KxReadRequired(CComVariant(), flag), E_INVALIDARG);

  // A variant of object type that holds null counts as nothing given: fine for an optional
  // argument, refused for a required one.
  const CComVariant nothing(static_cast<IDispatch*>(nullptr));
  CComPtr<ObjectCollection> collection;
  CComPtr<NameValueMap> map;
  EXPECT_OK(KxReadOptional(nothing, collection));
  EXPECT_HR(KxReadRequired(nothing, collection), E_INVALIDARG);
  EXPECT_HR(KxReadOptional(CComVariant(1), collection), DISP_E_TYPEMISMATCH);
  EXPECT_HR(KxReadOptional(CComVariant(a_), map), E_INVALIDARG);
  EXPECT_OK(KxReadRequired(CComVariant(a_), collection));
  EXPECT_TRUE(collection.IsEqualObject(a_));
}

TEST_F(VariantArgumentsTest, OptionsAreReadFromAMapByName) {
  const CComPtr<NameValueMap> options = KxNew<CKxNameValueMap>();
  {
    // Gone before the map is read, so Add has to store the text itself; a stored reference would
    // dangle.
    CComVariant variable(L"Folded");
    ASSERT_OK(options->Add(CComBSTR(L"State"), ReferenceTo(&variable)));
  }
  ASSERT_OK(options->Add(CComBSTR(L"All"), CComVariant(false)));
  // Names match whatever their case, so this replaces the value of "All" and keeps the first
  // spelling, as the checks after Remove show.
  ASSERT_OK(options->Add(CComBSTR(L"ALL"), CComVariant(true)));
  const auto map = KxNameValueMapUtil::MapFromVariant(CComVariant(options));

  std::wstring state;
  bool all = false;
  EXPECT_OK(KxNameValueMapUtil::GetValue(map, L"State", state));
  EXPECT_EQ(state, L"Folded");
  EXPECT_OK(KxNameValueMapUtil::GetValue(map, L"All", all));
  EXPECT_HR(KxNameValueMapUtil::GetValue(map, L"State", all), DISP_E_TYPEMISMATCH);
  EXPECT_HR(KxNameValueMapUtil::GetValue(map, L"Absent", all), E_INVALIDARG);
  EXPECT_TRUE(all);

  CComBSTR name;
  // Positions count from 1. With "State" gone, "All" moves from 2 to 1 and nothing is left at 2.
  ASSERT_OK(map->Remove(CComVariant(1)));
  EXPECT_OK(map->get_Name(1, &name));
  EXPECT_EQ(name.View(), L"All");
  EXPECT_HR(map->get_Name(2, &name), E_INVALIDARG);
}

}  // namespace

/*
 * Checks variant conversion, copying and ownership, along with the string and interface pointer
 * wrappers. Conversions run from tables of source, target type and expected outcome; a refused one
 * must leave the value as it was. Where objects are involved, CountedObject shows who holds a
 * reference. Those objects are declared before their holders, because their destructor checks that
 * the count is back to 0.
 */
#include <gtest/gtest.h>

#include "platform/atl/com_bstr.h"
#include "platform/atl/com_safe_array.h"
#include "platform/atl/com_variant.h"
#include "tests/platform/counted_object.h"

namespace {

// Builds a raw VARIANT that owns nothing. The pointer goes into the union that the typed pointers
// share, so it also serves as pdispVal or pvarVal, and a null one makes a null object or
// reference.
VARIANT OfType(VARTYPE type, void* pointer = nullptr) {
  VARIANT value{};
  value.vt = type;
  value.byref = pointer;
  return value;
}

// Takes a copy, so the caller's value keeps its type. The type is tested again before bstrVal is
// read, since after a failed conversion the union would hold something else.
std::wstring TextOf(CComVariant value) {
  EXPECT_EQ(value.ChangeType(VT_BSTR), S_OK);
  return value.vt == VT_BSTR ? std::wstring(BstrView(value.bstrVal)) : L"no text";
}

TEST(VariantTest, Converts) {
  CountedObject object;
  LONG twelve = 12;
  CComVariant inner(L"3.5");
  // Halves round to the even neighbor: 2.5 gives 2, but 3.5 gives 4. True is -1, which as an
  // unsigned byte is 255. Doubles print with 15 digits, so 0.1 + 0.2 shows as 0.3. References are
  // followed to their target, and an object is replaced by its default value, 7.
  const struct {
    CComVariant source;
    VARTYPE type;
    const wchar_t* expected;
  } cases[] = {
      {{}, VT_R8, L"0"},
      {{}, VT_BSTR, L""},
      {2.5, VT_I4, L"2"},
      {3.5, VT_I4, L"4"},
      {-2.6, VT_I2, L"-3"},
      {true, VT_R8, L"-1"},
      {true, VT_UI1, L"255"},
      {0.25, VT_BOOL, L"-1"},
      {L"fALSE", VT_BOOL, L"0"},
      {L"2", VT_BOOL, L"-1"},
      {L" -1.5e2 ", VT_I4, L"-150"},
      {0.1 + 0.2, VT_BSTR, L"0.3"},
      {1e20, VT_BSTR, L"1E+20"},
      {1.0 / 3, VT_R4, L"0.3333333"},
      {5e9, VT_I8, L"5000000000"},
      {OfType(VT_BYREF | VT_I4, &twelve), VT_R8, L"12"},
      {OfType(VT_BYREF | VT_VARIANT, &inner), VT_R8, L"3.5"},
      {&object, VT_R8, L"7"},
  };
  for (const auto& [source, type, expected] : cases) {
    SCOPED_TRACE(testing::Message() << source.vt << " to " << type << ": " << expected);
    // Starts out owning a string, so each conversion also has to replace an existing value.
    CComVariant converted(L"replaced");
    EXPECT_EQ(converted.ChangeType(type, &source), S_OK);
    EXPECT_EQ(converted.vt, type);
    EXPECT_EQ(TextOf(converted), expected);
  }
}

TEST(VariantTest, RefusedConversionLeavesTheValue) {
  CountedObject object;
  const CComSafeArray<double> array(1);
  // Range is checked after rounding: 2147483647.5 goes to the even 2147483648, one past the
  // largest VT_I4. An object known only as IUnknown is not asked for a default value, even though
  // this one has IDispatch.
  const struct {
    CComVariant source;
    VARTYPE type;
    HRESULT expected;
  } cases[] = {
      {OfType(VT_NULL), VT_R8, DISP_E_TYPEMISMATCH},
      {CComVariant::Missing(), VT_I4, DISP_E_TYPEMISMATCH},
      {CComVariant::Missing(), VT_BSTR, DISP_E_TYPEMISMATCH},
      {L"", VT_R8, DISP_E_TYPEMISMATCH},
      {L"5 mm", VT_R8, DISP_E_TYPEMISMATCH},
      {L"maybe", VT_BOOL, DISP_E_TYPEMISMATCH},
      {1, VT_DISPATCH, DISP_E_TYPEMISMATCH},
      {{}, VT_DISPATCH, DISP_E_TYPEMISMATCH},
      {array.m_psa, VT_R8, DISP_E_TYPEMISMATCH},
      {static_cast<IUnknown*>(&object), VT_I4, DISP_E_TYPEMISMATCH},
      {OfType(VT_DISPATCH), VT_I4, DISP_E_BADVARTYPE},
      {32768, VT_I2, DISP_E_OVERFLOW},
      {-1, VT_UI1, DISP_E_OVERFLOW},
      {2147483647.5, VT_I4, DISP_E_OVERFLOW},
      {1e39, VT_R4, DISP_E_OVERFLOW},
      // What a value holds in its place when it could not be made for want of memory.
      {{E_OUTOFMEMORY, VT_ERROR}, VT_R8, E_OUTOFMEMORY},
      {{E_OUTOFMEMORY, VT_ERROR}, VT_BSTR, E_OUTOFMEMORY},
  };
  for (const auto& [source, type, expected] : cases) {
    SCOPED_TRACE(testing::Message() << source.vt << " to " << type);
    CComVariant value = source;
    EXPECT_EQ(value.ChangeType(type), expected);
    // A conversion that cleared or half changed the value before failing would show here.
    EXPECT_EQ(value.vt, source.vt);
  }
}

TEST(VariantTest, OwnsItsObjectButNotWhatItRefersTo) {
  CountedObject object;
  CComVariant value(&object);
  // Changing between the two interface types must hand the one reference over; the count below is
  // still 1.
  ASSERT_EQ(value.ChangeType(VT_UNKNOWN), S_OK);
  ASSERT_EQ(value.ChangeType(VT_DISPATCH), S_OK);

  // Points at the pdispVal inside value without a reference of its own, so value has to outlive
  // it.
  CComVariant reference = OfType(VT_BYREF | VT_DISPATCH, &value.pdispVal);
  EXPECT_EQ(object.references, 1);

  // Source and target are the same variant. The object must be fetched through the reference
  // before the target is overwritten; the variant then owns a second count.
  ASSERT_EQ(reference.CopyIndirect(&reference), S_OK);
  EXPECT_EQ(reference.vt, VT_DISPATCH);
  EXPECT_EQ(object.references, 2);
}

TEST(VariantTest, MalformedValuesFailToCopy) {
  const VARIANT vector = OfType(VT_VECTOR | VT_I4);
  const VARIANT dangling = OfType(VT_BYREF | VT_I4);
  // A reference to itself. Following references without a limit would never end.
  VARIANT endless = OfType(VT_BYREF | VT_VARIANT, &endless);
  CComVariant target;

  EXPECT_EQ(target.Copy(&vector), DISP_E_BADVARTYPE);
  // A constructor has no result to return, so a failed copy shows as a value of type VT_ERROR.
  EXPECT_EQ(CComVariant(vector).vt, VT_ERROR);
  EXPECT_EQ(target.CopyIndirect(&dangling), E_INVALIDARG);
  EXPECT_EQ(target.CopyIndirect(&endless), E_INVALIDARG);
  EXPECT_EQ(target.ChangeType(VT_R8, &dangling), E_INVALIDARG);
  EXPECT_EQ(target.ChangeType(VT_R8, &endless), E_INVALIDARG);
}

TEST(BstrTest, KeepsEmbeddedNullsAndTakesNullForEmpty) {
  // The explicit length keeps the text after the null; from the pointer alone it would end at "a".
  const std::wstring text(L"a\0b", 3);
  const CComBSTR original(text);

  EXPECT_EQ(CComBSTR(original).View(), text);
  EXPECT_EQ(TextOf(CComVariant(text)), text);
  EXPECT_TRUE(CComBSTR() == L"");
}

TEST(ComPtrTest, CountsThroughCopiesQueriesAndReuse) {
  CountedObject object, other;
  CComPtr<IDispatch> first(&object);
  const CComQIPtr<IUnknown> identity(first);
  // The object does not offer this interface, so the query leaves a null pointer and no extra
  // count.
  EXPECT_FALSE(CComQIPtr<IEnumVARIANT>(first));
  EXPECT_TRUE(first.IsEqualObject(identity));
  EXPECT_EQ(object.references, 2);

  // The target already holds an object, which must be released when it is overwritten. That leaves
  // only the reference of identity on the first object.
  ASSERT_EQ(CComPtr<IDispatch>(&other).CopyTo(&first), S_OK);

  EXPECT_EQ(object.references, 1);
  EXPECT_FALSE(first.IsEqualObject(identity));
}

}  // namespace

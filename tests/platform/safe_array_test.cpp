/*
 * Checks the SAFEARRAY functions together with the CComSafeArray wrapper and the typed view
 * SafeArrayElements. The tests cover element layout and bounds, deep copies, type checks and
 * locking. Ownership is proved with a CountedObject, whose count shows how many arrays still hold
 * it.
 */
#include <gmock/gmock.h>

#include "platform/atl/com_bstr.h"
#include "platform/atl/com_safe_array.h"
#include "tests/platform/counted_object.h"

namespace {

TEST(SafeArrayTest, FirstIndexVariesFastestWithinItsBounds) {
  // Each pair is a count and a lower bound, so the first index runs from 1 to 2 and the second
  // from -1 to 1.
  SAFEARRAYBOUND bounds[] = {{2, 1}, {3, -1}};
  CComSafeArray<LONG> matrix;
  matrix.Attach(SafeArrayCreate(VT_I4, 2, bounds));
  LONG value = 42, bound = 0;
  LONG inside[] = {2, 0};
  LONG outside[] = {0, 0};

  ASSERT_EQ(SafeArrayPutElement(matrix, inside, &value), S_OK);

  // Index (2, 0) lies 1 along the first dimension and 1 along the second, which has a stride of 2:
  // 1 + 1 * 2 = 3.
  EXPECT_EQ(static_cast<LONG*>(matrix.m_psa->pvData)[3], 42);
  EXPECT_EQ(SafeArrayGetElement(matrix, outside, &value), DISP_E_BADINDEX);
  EXPECT_EQ(SafeArrayGetUBound(matrix, 2, &bound), S_OK);
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(SafeArrayGetLBound(matrix, 3, &bound), DISP_E_BADINDEX);
  EXPECT_FALSE(IsSafeArrayVector(matrix, VT_I4));
}

TEST(SafeArrayTest, CopiesOwnTheirElements) {
  CountedObject object;
  CComSafeArray<IDispatch*> objects(1);
  CComSafeArray<BSTR> texts(1);
  LONG index = 0;
  ASSERT_EQ(SafeArrayPutElement(objects, &index, static_cast<IDispatch*>(&object)), S_OK);
  ASSERT_EQ(SafeArrayPutElement(texts, &index, CComBSTR(L"old")), S_OK);
  // Replaces the element just stored; the array has to free the old string.
  ASSERT_EQ(SafeArrayPutElement(texts, &index, CComBSTR(L"new")), S_OK);
  CComSafeArray<VARIANT> nested(2), copy;
  // The variant makes its own copy of the array, which adds a reference to the object, and Detach
  // moves that copy into the element.
  CComVariant(objects.m_psa).Detach(&nested[0]);
  CComVariant(texts.m_psa).Detach(&nested[1]);

  ASSERT_EQ(copy.CopyFrom(nested), S_OK);
  nested.Destroy();
  texts.Destroy();

  // The remaining references are those of objects and of the copy; the one in nested went with it.
  EXPECT_EQ(object.references, 2);
  EXPECT_EQ(copy[0].vt, VT_ARRAY | VT_DISPATCH);
  EXPECT_STREQ(SafeArrayElements<BSTR>(copy[1].parray)[0], L"new");
}

TEST(SafeArrayTest, ElementsAreReadOnlyAsTheirOwnType) {
  CComSafeArray<double> numbers;
  ASSERT_EQ(numbers.Assign(std::array{1.5, 2.5}), S_OK);

  EXPECT_THAT(std::vector(numbers.begin(), numbers.end()), testing::ElementsAre(1.5, 2.5));
  // A view of the wrong element type is empty, so the bytes of a double are never taken for string
  // pointers.
  EXPECT_TRUE(SafeArrayElements<BSTR>(numbers).empty());
  EXPECT_TRUE(SafeArrayElements<double>(nullptr).empty());
  EXPECT_EQ(CComSafeArray<LONG>().CopyFrom(numbers), E_INVALIDARG);
}

TEST(SafeArrayTest, EmptyArrayEndsBeforeItStartsAndCannotGoWhileLocked) {
  const CComSafeArray<BYTE> empty(0);
  LONG bound = 0;
  void* data = nullptr;
  EXPECT_EQ(SafeArrayGetUBound(empty, 1, &bound), S_OK);
  // Lower bound 0 plus no elements, minus 1.
  EXPECT_EQ(bound, -1);

  ASSERT_EQ(SafeArrayAccessData(empty, &data), S_OK);
  EXPECT_EQ(SafeArrayDestroy(empty), DISP_E_ARRAYISLOCKED);
  // Unlocks the array so that its destructor can free it.
  EXPECT_EQ(SafeArrayUnaccessData(empty), S_OK);
}

}  // namespace

/*
 * Checks the typed wrappers around COM arrays in two uses: arrays that the wrapper makes and hands
 * over with Detach, and arrays of a client that SetElements fills through a reference to the
 * client's pointer. S_FALSE reports that a client array had to be made or enlarged, S_OK that the
 * values fitted.
 */
#include "core/arguments/safe_array.h"

#include <gmock/gmock.h>

#include "platform/atl/com_bstr.h"
#include "support/results.h"

namespace {

using testing::ElementsAre;

template <class Element>
std::vector<Element> ValuesOf(const CComSafeArray<Element>& array) {
  return {array.begin(), array.end()};
}

TEST(SafeArrayTest, OwnArrayIsMadeFromItsItemsAndIsNeverEmpty) {
  CKxDoubleSafeArray points({1.0, 2.0});
  *points.ElementAt(1) += 5;
  CComSafeArray<double> array;
  array.Attach(points.Detach());
  EXPECT_THAT(ValuesOf(array), ElementsAre(1.0, 7.0));

  CKxDoubleSafeArray received;
  ASSERT_OK(array.CopyTo(received.Receive()));
  EXPECT_EQ(*received.ElementAt(1), 7.0);

  // An array made without items still holds one element, which is zero.
  array.Attach(CKxDoubleSafeArray().Detach());
  EXPECT_THAT(ValuesOf(array), ElementsAre(0.0));
}

TEST(SafeArrayTest, ClientArrayGrowsFromItsLowerBoundAndNeverShrinks) {
  CComSafeArray<LONG> array;
  // The bound gives the count first and then the lower bound: one element, at index 4.
  SAFEARRAYBOUND bound{1, 4};
  array.Attach(SafeArrayCreate(VT_I4, 1, &bound));

  EXPECT_HR(CKxLongSafeArray(array.m_psa).SetElements({1, 2, 3}), S_FALSE);
  // Two values go into three places, so the third keeps its 3.
  EXPECT_OK(CKxLongSafeArray(array.m_psa).SetElements({8, 9}));
  EXPECT_THAT(ValuesOf(array), ElementsAre(8, 9, 3));
  EXPECT_EQ(array.m_psa->rgsabound[0].lLbound, 4);
}

TEST(SafeArrayTest, ClientWithoutAnArrayGetsOneThatOwnsItsTexts) {
  CComSafeArray<BSTR> array;
  EXPECT_HR(CKxBstrSafeArray(array.m_psa).SetElements({L"one", L"two"}), S_FALSE);
  EXPECT_OK(CKxBstrSafeArray(array.m_psa).SetElements({L"three"}));
  ASSERT_EQ(array.GetCount(), 2u);
  EXPECT_EQ(BstrView(array[0]), L"three");
  EXPECT_EQ(BstrView(array[1]), L"two");
}

TEST(SafeArrayTest, ArrayOfAnotherTypeOrShapeIsRefusedUntouched) {
  // A float is as wide as a LONG, so comparing element sizes would not be enough to refuse it.
  CComSafeArray<float> sameSize(1);
  EXPECT_HR(CKxLongSafeArray(sameSize.m_psa).SetElements({1, 2}), E_INVALIDARG);
  EXPECT_HR(CKxDoubleSafeArray(sameSize.m_psa).Lock(), E_INVALIDARG);
  EXPECT_THAT(ValuesOf(sameSize), ElementsAre(0.0f));

  SAFEARRAYBOUND bounds[] = {{1, 0}, {1, 0}};
  CComSafeArray<BYTE> square;
  square.Attach(SafeArrayCreate(VT_UI1, 2, bounds));
  EXPECT_HR(CKxByteSafeArray(square.m_psa).SetElements({1, 2}), E_INVALIDARG);
}

}  // namespace

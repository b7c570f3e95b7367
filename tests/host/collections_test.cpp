/*
 * Drives collections by member name, as a script does, and through typed interfaces, to pin how
 * indexes shift and that a clone is independent of its source.
 */
#include "idl/collections.h"
#include "support/host_test.h"

namespace {

using CollectionsTest = HostTest;

TEST_F(CollectionsTest, ScriptFillsAndEmptiesACollection) {
  const Late host(As<HostApplication>(host_));
  const Late first = host(L"NewNameValueMap");
  const Late second = host(L"NewNameValueMap");
  for (const wchar_t* maker : {L"NewCollection", L"NewEdgeCollection", L"NewFaceCollection"}) {
    const Late collection = host(maker);
    ASSERT_OK(collection(L"Add", first).Result());
    ASSERT_OK(collection(L"Add", second).Result());
    ASSERT_OK(collection(L"Remove", 1).Result());
    // Indexes start at 1, and a removal closes the gap: second moves from 2 to 1, which leaves 2
    // past the end.
    EXPECT_EQ(collection(L"Item", 1).Object(), second.Object());
    EXPECT_HR(collection(L"Item", 2).Result(), E_INVALIDARG);
    EXPECT_HR(collection(L"Remove", 0).Result(), E_INVALIDARG);
    ASSERT_OK(collection(L"Clear").Result());
    EXPECT_EQ(collection(L"Count").Integer(), 0);
  }
}

TEST_F(CollectionsTest, CloneIsASecondCollectionOfTheSameKind) {
  const auto edges = Get(host_, &HostApplication::NewEdgeCollection, kChainEdgeCollection);
  ASSERT_OK(edges->Add(Get(host_, &HostApplication::NewCollection)));
  CComPtr<IEnumUnknown> clone;
  ASSERT_OK(As<IEnumUnknown>(edges)->Clone(&clone));
  // Emptying the source after the clone is made shows that the clone keeps its own list of one
  // item.
  ASSERT_OK(edges->Clear());

  EXPECT_EQ(Get(clone, &EdgeCollection::get_Count), 1);
  EXPECT_EQ(Get(clone, &EdgeCollection::get_Kind), kChainEdgeCollection);
}

}  // namespace

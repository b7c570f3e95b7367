/*
 * Checks the To extent made by KxMakeTransientToExtent, which copies an entity, a flag and a
 * direction and then lives apart from where they came from. Snapshot makes one, and the tests read
 * and change it by name through Late, as a script would. Invalid values are refused both when the
 * extent is made and when a property is set.
 */
#include "features/extents/transient_to_extent.h"

#include "core/object.h"
#include "list_test.h"
#include "support/late.h"

namespace {

// The To extent that a definition hands out before its feature exists: a copy of the definition's
// values, which keeps what a client changes to itself.
class TransientToExtentTest : public ListTest {
 protected:
  HRESULT Snapshot(IUnknown* entity, PartFeatureExtentDirectionEnum direction,
                   CComPtr<PartFeatureExtent>& extent) const {
    return KxMakeTransientToExtent(owner_.p, entity, VARIANT_TRUE, direction, &extent);
  }

  // One owner serves every snapshot, so two extents made from it show whether a change to one
  // leaks into the next.
  const CComPtr<KxObject> owner_ = KxNew<KxObject>(nullptr);
};

TEST_F(TransientToExtentTest, CopiesTheValuesAndKeepsItsChangesToItself) {
  CComPtr<PartFeatureExtent> made;
  ASSERT_OK(Snapshot(a_, kReversedExtentDirection, made));
  const Late extent(CComQIPtr<IDispatch>(made).p);
  EXPECT_EQ(extent(L"Type").Integer(), kToExtentObject);
  const Late parent = extent(L"Parent");
  // The call succeeds and yields no object, so both the result and the object are checked.
  EXPECT_OK(parent.Result());
  EXPECT_FALSE(parent.Object());
  EXPECT_TRUE(IsSameObject(extent(L"ToEntity").Object(), a_));
  EXPECT_TRUE(IsSameObject(extent(L"ToFace").Object(), a_));
  EXPECT_TRUE(extent(L"ToSurface").Flag());
  EXPECT_FALSE(extent(L"TerminationFlag").Flag());
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);

  EXPECT_HR(extent.Put(L"Direction", LONG{0x5204}), E_INVALIDARG);
  // A refused value leaves the earlier direction in place.
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
  ASSERT_OK(extent.Put(L"Direction", LONG{kSymmetricExtentDirection}));
  EXPECT_EQ(extent(L"Direction").Integer(), kSymmetricExtentDirection);
  EXPECT_HR(extent.Put(L"ToEntity", CComPtr<IDispatch>()), E_INVALIDARG);
  ASSERT_OK(extent.Put(L"ToEntity", b_));
  EXPECT_TRUE(IsSameObject(extent(L"ToEntity").Object(), b_));

  // A new request starts again from the definition's values.
  CComPtr<PartFeatureExtent> again;
  ASSERT_OK(Snapshot(a_, kReversedExtentDirection, again));
  EXPECT_EQ(Late(CComQIPtr<IDispatch>(again).p)(L"Direction").Integer(), kReversedExtentDirection);
}

TEST_F(TransientToExtentTest, NoSnapshotWithoutAnEndOrWithADirectionOfNoKind) {
  CComPtr<PartFeatureExtent> extent;
  EXPECT_HR(Snapshot(nullptr, kDefaultExtentDirection, extent), E_INVALIDARG);
  // A refused request hands out nothing, so the pointer stays empty after both failures.
  EXPECT_FALSE(extent);
  EXPECT_HR(Snapshot(a_, static_cast<PartFeatureExtentDirectionEnum>(0x5204), extent),
            E_INVALIDARG);
  EXPECT_FALSE(extent);
}

}  // namespace

/*
 * Reads freeform body features through late-bound properties and shows that a set flag blocks
 * deletion until it is cleared. One object is followed through the refusal, the deletion, the undo
 * and a view from an assembly.
 */
#include "idl/features/direct/freeform_body.h"
#include "features/direct/direct_scene.h"
#include "features/feature_test.h"

namespace {

// A part with a freeform body feature.
class FreeformBodyTest : public FeatureTest {
 protected:
  Late Freeforms() const { return features_(L"FreeformFeatures"); }
};

TEST_F(FreeformBodyTest, NoneAreListedInANewPart) {
  EXPECT_EQ(Freeforms()(L"Count").Integer(), 0);
  // Indices start at 1, so in an empty collection even the first is out of range.
  EXPECT_HR(Freeforms()(L"Item", 1).Result(), E_INVALIDARG);
  EXPECT_EQ(Freeforms()(L"Type").Integer(), kFreeformFeaturesObject);
}

TEST_F(FreeformBodyTest, FlagKeepsTheFeatureFromDeletion) {
  SeedFreeformFeature(part_);
  const Late freeform = Freeforms()(L"Item", 1);
  EXPECT_EQ(freeform(L"Type").Integer(), kFreeformFeatureObject);
  EXPECT_FALSE(freeform(L"FreeformFlag").Flag());

  ASSERT_OK(freeform.Put(L"FreeformFlag", true));
  EXPECT_TRUE(freeform(L"FreeformFlag").Flag());
  EXPECT_HR(freeform(L"ApplyThreeFlagOperation", false, false, false).Result(), E_FAIL);
  EXPECT_EQ(Freeforms()(L"Count").Integer(), 1);

  ASSERT_OK(freeform.Put(L"FreeformFlag", false));
  ASSERT_OK(freeform(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Freeforms()(L"Count").Integer(), 0);
  // The object outlives its feature, but its properties then fail.
  EXPECT_HR(freeform(L"FreeformFlag").Result(), E_FAIL);

  // The first Undo brings back the feature with its flag clear; the second takes back the
  // clearing, so the flag is set again.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(freeform(L"FreeformFlag").Flag());

  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(freeform.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kFreeformFeatureProxyObject);
  EXPECT_TRUE(proxy(L"FreeformFlag").Flag());
}

}  // namespace

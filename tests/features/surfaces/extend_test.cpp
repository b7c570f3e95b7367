/*
 * Checks the collection of extend features against two features made directly in the part, both by
 * listing them and by counting live objects. One test finds them by position and name and sees one
 * through an assembly.
 */
#include "dsgmodel/features/surfaces/extend.h"
#include "apikit/module_counts.h"
#include "features/feature_test.h"
#include "idl/features/surfaces/extend.h"

namespace {

// A part with two extend features, which only the host can make.
class ExtendTest : public FeatureTest {
 protected:
  Late Extends() const { return features_(L"ExtendFeatures"); }

  RDxFeature* const first_ = part_.Create<RDxFeature>(RDxExtend::kTemplate);
  RDxFeature* const second_ = part_.Create<RDxFeature>(RDxExtend::kTemplate);
};

TEST_F(ExtendTest, ListsTheFeaturesOfItsKind) {
  const Late extends = Extends();
  EXPECT_EQ(extends(L"Type").Integer(), kExtendFeaturesObject);
  EXPECT_EQ(extends(L"Count").Integer(), 2);
  const Late second = extends(L"Item", 2);
  EXPECT_EQ(second(L"Type").Integer(), kExtendFeatureObject);
  EXPECT_EQ(FeatureBehind(second), second_);
  EXPECT_EQ(FeatureBehind(extends(L"Item", second_->GetName().c_str())), second_);
  EXPECT_HR(extends(L"Item", 3).Result(), E_INVALIDARG);
  ASSERT_OK(second.Put(L"Suppressed", true));
  EXPECT_TRUE(second(L"Suppressed").Flag());

  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(second.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kExtendFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), second.Object()));
}

TEST_F(ExtendTest, CollectionGoesWithItsLastClient) {
  ASSERT_OK(features_.Result());
  const std::size_t before = XLayerObjectCount();
  {
    // While `held` keeps the collection, a second request must give the same object. Leaving the
    // scope drops the last reference, and the count returning to `before` shows that nothing else
    // kept it alive. The call after that builds the collection anew.
    const Late held = Extends();
    EXPECT_TRUE(IsSameObject(Extends().Object(), held.Object()));
    EXPECT_GT(XLayerObjectCount(), before);
  }
  EXPECT_EQ(XLayerObjectCount(), before);
  EXPECT_EQ(Extends()(L"Count").Integer(), 2);
}

}  // namespace

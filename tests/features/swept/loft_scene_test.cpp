/*
 * Builds the scene once and reads its lofts back in the order in which they were made, then looks
 * at the first through the placed occurrence.
 */
#include "features/swept/loft_scene.h"
#include "idl/features/swept/loft.h"
#include "support/host_test.h"

namespace {

class LoftSceneTest : public HostTest {};

TEST_F(LoftSceneTest, HoldsEachKindOfLoftAndShowsItThroughTheOccurrence) {
  const Scene scene = LoftScene();
  const Late lofts = Late(scene.documents[0].Script())(L"PartFeatures")(L"LoftFeatures");
  ASSERT_EQ(lofts(L"Count").Integer(), 3);
  EXPECT_EQ(lofts(L"Item", 1)(L"LoftType").Integer(), kRailLoft);
  // The centre-line loft reads as an area loft because it carries a section dimension.
  EXPECT_EQ(lofts(L"Item", 2)(L"LoftType").Integer(), kAreaLoft);
  EXPECT_EQ(lofts(L"Item", 3)(L"EndCondition").Integer(), kSmoothLoftCondition);
  for (const CComPtr<IUnknown>& object : scene.objects) {
    EXPECT_TRUE(object);
  }
  const auto occurrence = As<ComponentOccurrence>(scene.objects[0]);
  ASSERT_TRUE(occurrence);
  const Late loft = lofts(L"Item", 1);
  // The proxy has its own type code, yet leads back to the very same native loft.
  const Late proxy(ProxyOf<IDispatch>(loft.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kLoftFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), loft.Object()));
  EXPECT_EQ(proxy(L"Sections")(L"Count").Integer(), 2);
}

}  // namespace

#include "features/placed/threads_scene.h"
#include "idl/features/placed/thread.h"
#include "support/host_test.h"

namespace {

class ThreadsSceneTest : public HostTest {};

TEST_F(ThreadsSceneTest, HoldsBothKindsAndShowsThemThroughTheOccurrence) {
  const Scene scene = ThreadsScene();
  const Late threads = Late(scene.documents[0].Script())(L"PartFeatures")(L"ThreadFeatures");
  const auto occurrence = As<ComponentOccurrence>(scene.objects[0]);
  ASSERT_EQ(threads(L"Count").Integer(), 2);
  EXPECT_EQ(threads(L"Item", 1)(L"ThreadInfo")(L"Type").Integer(), kStandardThreadInfoObject);
  EXPECT_EQ(threads(L"Item", 2)(L"ThreadInfo")(L"Type").Integer(), kTaperedThreadInfoObject);
  EXPECT_EQ(Late(scene.objects[1])(L"Type").Integer(), kStandardThreadInfoObject);

  const Late proxy(ProxyOf<IDispatch>(threads(L"Item", 2).Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kThreadFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), threads(L"Item", 2).Object()));
  EXPECT_FALSE(proxy(L"FullLength").Flag());
  // The box of the stretch, moved with the occurrence.
  EXPECT_NEAR(proxy(L"RangeBox")(L"MinPoint")(L"X").Number(), 9.5, 1e-9);
  EXPECT_NEAR(proxy(L"RangeBox")(L"MaxPoint")(L"Z").Number(), 0.5, 1e-9);
  EXPECT_EQ(proxy(L"ThreadFaces")(L"Count").Integer(), 1);
  EXPECT_EQ(proxy(L"ThreadInfo")(L"ThreadsPerInch").Text(), L"28");
}

}  // namespace

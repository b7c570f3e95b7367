/*
 * Checks that features added to a part can be reached through an occurrence of that part in an
 * assembly. One loop runs the same checks on the corner, chamfer and round collections, comparing
 * the type of the plain feature with that of its proxy. After it, the edge counts are read through
 * the proxies, against what the scene put into each definition.
 */
#include "features/sheetmetal/corners_scene.h"
#include "features/feature_test.h"
#include "idl/features/sheetmetal/corner.h"
#include "idl/features/sheetmetal/corner_chamfer.h"
#include "idl/features/sheetmetal/corner_round.h"

namespace {

// Seen through an occurrence, each corner is its proxy twin, and its definition reads the same
// and lists the edges as the occurrence shows them.
TEST(CornersSceneTest, ShowsTheCornersThroughTheOccurrence) {
  const Scene scene = CornersScene();
  const Late part(scene.documents[0].Script());
  const auto occurrence = As<ComponentOccurrence>(scene.objects.back());
  const Late features = part(L"PartFeatures");
  struct Case {
    const wchar_t* collection;
    LONG plain;
    LONG proxy;
  };
  for (const Case& kind :
       {Case{L"CornerFeatures", kCornerFeatureObject, kCornerFeatureProxyObject},
        Case{L"CornerChamferFeatures", kCornerChamferFeatureObject,
             kCornerChamferFeatureProxyObject},
        Case{L"CornerRoundFeatures", kCornerRoundFeatureObject, kCornerRoundFeatureProxyObject}}) {
    const Late feature = features(kind.collection)(L"Item", 1);
    ASSERT_OK(feature.Result());
    EXPECT_EQ(feature(L"Type").Integer(), kind.plain);
    const Late proxy(ProxyOf<IDispatch>(feature.Object(), occurrence));
    EXPECT_EQ(proxy(L"Type").Integer(), kind.proxy);
    // The definition reached through the proxy must name the proxy as its parent, not the plain
    // feature in the part.
    EXPECT_TRUE(IsSameObject(proxy(L"Definition")(L"Parent").Object(), proxy.Object()));
  }
  const Late seam(ProxyOf<IDispatch>(features(L"CornerFeatures")(L"Item", 1).Object(), occurrence));
  // The scene's added seam was made from collection(0, 2), hence two edges.
  EXPECT_EQ(seam(L"Definition")(L"Edges")(L"Count").Integer(), 2);
  EXPECT_EQ(seam(L"Definition")(L"SeamType").Integer(), kBothEdgesCornerSeam);
  const Late round(
      ProxyOf<IDispatch>(features(L"CornerRoundFeatures")(L"Item", 1).Object(), occurrence));
  // A round's definition holds numbered edge sets, so the edges are read from set 1, which was
  // made from the single edge of collection(2, 1).
  EXPECT_EQ(round(L"Definition")(L"Item", 1)(L"Edges")(L"Count").Integer(), 1);
}

}  // namespace

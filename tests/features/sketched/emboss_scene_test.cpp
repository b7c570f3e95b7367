/*
 * Checks the emboss scene from two sides: its features as the part holds them, and the same
 * features as the occurrence shows them. A table gives the count and the two object types expected
 * of each collection, and a proxy must lead back to the native feature it was made from.
 */
#include "features/sketched/emboss_scene.h"
#include "idl/features/sketched/decal.h"
#include "idl/features/sketched/emboss.h"
#include "idl/features/swept/coil.h"
#include "support/host_test.h"

namespace {

class EmbossSceneTest : public HostTest {};

TEST_F(EmbossSceneTest, HoldsEachKindAndShowsItThroughTheOccurrence) {
  const Scene scene = EmbossScene();
  const Late features = Late(scene.documents[0].Script())(L"PartFeatures");
  const auto occurrence = As<ComponentOccurrence>(scene.objects[0]);
  const struct {
    const wchar_t* collection;
    LONG count;
    LONG type;
    LONG proxyType;
  } kinds[] = {
      {L"CoilFeatures", 4, kCoilFeatureObject, kCoilFeatureProxyObject},
      {L"EmbossFeatures", 3, kEmbossFeatureObject, kEmbossFeatureProxyObject},
      {L"DecalFeatures", 1, kDecalFeatureObject, kDecalFeatureProxyObject},
  };
  for (const auto& kind : kinds) {
    const Late collection = features(kind.collection);
    // An assertion, since the lines below read item 1 and need the collection to be filled.
    ASSERT_EQ(collection(L"Count").Integer(), kind.count);
    const Late feature = collection(L"Item", 1);
    EXPECT_EQ(feature(L"Type").Integer(), kind.type);
    const Late proxy(ProxyOf<IDispatch>(feature.Object(), occurrence));
    EXPECT_EQ(proxy(L"Type").Integer(), kind.proxyType);
    EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), feature.Object()));
  }
  // Item 2 is the coil made by AddCoil1 about the sketch line. Axis then native object must end at
  // the same line as native object then axis.
  const Late coil(ProxyOf<IDispatch>(features(L"CoilFeatures")(L"Item", 2).Object(), occurrence));
  // Its sketch line, too, is seen through the occurrence.
  EXPECT_TRUE(IsSameObject(coil(L"Axis")(L"NativeObject").Object(),
                           coil(L"NativeObject")(L"Axis").Object()));
  EXPECT_DOUBLE_EQ(coil(L"Extent")(L"ThirdValue")(L"Value").Number(), 0.1);
}

}  // namespace

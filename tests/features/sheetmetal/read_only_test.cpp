#include "features/feature_test.h"
#include "features/sheetmetal/read_only_scene.h"
#include "idl/features/sheetmetal/features.h"

namespace {

// The kinds that a sheet-metal part can hold but clients cannot make: a collection of each that
// lists what the host keeps, and features with what every feature has.
class ReadOnlyKindsTest : public HostTest {
 protected:
  const TestDocument part_ = NewSheetMetalPart();
  const Late script_ = Late(part_.Script());
  const Late features_ = script_(L"PartFeatures");
};

TEST_F(ReadOnlyKindsTest, CollectionsListWhatThePartKeeps) {
  struct Case {
    const wchar_t* kind;
    Late (*collection)(const Late& part);
    RDxFeature* (*seed)(const TestDocument&);
    LONG collectionType, featureType;
  };
  for (const Case& c :
       {Case{L"Contour roll",
             [](const Late& part) { return part(L"PartFeatures")(L"ContourRollFeatures"); },
             SeedContourRoll, kContourRollFeaturesObject, kContourRollFeatureObject},
        Case{L"Cosmetic bend",
             [](const Late& part) {
               return part(L"FlatPattern")(L"PartFeatures")(L"CosmeticBendFeatures");
             },
             SeedCosmeticBend, kCosmeticBendFeaturesObject, kCosmeticBendFeatureObject}}) {
    SCOPED_TRACE(c.kind);
    const Late collection = c.collection(script_);
    ASSERT_OK(collection.Result());
    EXPECT_EQ(collection(L"Type").Integer(), c.collectionType);
    EXPECT_TRUE(IsSameObject(collection.Object(), c.collection(script_).Object()));
    EXPECT_EQ(collection(L"Count").Integer(), 0);
    EXPECT_EQ(collection(L"Item", 1).Result(), E_INVALIDARG);
    // Clients read them; they cannot make them.
    EXPECT_EQ(collection(L"Add").Result(), DISP_E_UNKNOWNNAME);

    RDxFeature* first = c.seed(part_);
    c.seed(part_);
    EXPECT_EQ(collection(L"Count").Integer(), 2);
    const Late feature = collection(L"Item", 1);
    EXPECT_EQ(feature(L"Type").Integer(), c.featureType);
    // The first that the host keeps; the flat pattern has a features object of its own.
    EXPECT_EQ(feature(L"Name").Text(), Late(part_.Wrap<IDispatch>(first))(L"Name").Text());
    EXPECT_TRUE(IsSameObject(feature.Object(), collection(L"Item", feature(L"Name")).Object()));
    EXPECT_FALSE(IsSameObject(feature.Object(), collection(L"Item", 2).Object()));
    EXPECT_EQ(collection(L"Item", 3).Result(), E_INVALIDARG);
    ASSERT_OK(collection(L"_NewEnum").Result());

    // What every feature has acts on the kept feature, and undoes.
    ASSERT_OK(feature.Put(L"Name", c.kind));
    EXPECT_TRUE(IsSameObject(feature.Object(), collection(L"Item", c.kind).Object()));
    ASSERT_OK(feature(L"ApplyThreeFlagOperation", false, false, false).Result());
    EXPECT_EQ(collection(L"Count").Integer(), 1);
    ASSERT_OK(part_->Undo());
    EXPECT_EQ(collection(L"Count").Integer(), 2);
  }
  // Cosmetic bends belong to the flat pattern; the folded part's features have no such list.
  EXPECT_EQ(features_(L"CosmeticBendFeatures").Result(), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(script_(L"FlatPattern")(L"PartFeatures")(L"ContourRollFeatures").Result(),
            DISP_E_UNKNOWNNAME);
}

// Seen through an occurrence, each is its proxy twin, which adds no member of its own.
TEST(ReadOnlyKindsSceneTest, ShowsTheFeaturesThroughTheOccurrence) {
  const Scene scene = ReadOnlyKindsScene();
  const Late part(scene.documents[0].Script());
  const auto occurrence = As<ComponentOccurrence>(scene.objects[0]);

  const Late roll = part(L"PartFeatures")(L"ContourRollFeatures")(L"Item", 1);
  EXPECT_FALSE(As<ContourRollFeatureProxy>(roll.Object()));
  const Late rollProxy(ProxyOf<IDispatch>(roll.Object(), occurrence));
  EXPECT_TRUE(As<ContourRollFeatureProxy>(rollProxy.Object()));
  EXPECT_EQ(rollProxy(L"Type").Integer(), kContourRollFeatureProxyObject);

  const Late bend = part(L"FlatPattern")(L"PartFeatures")(L"CosmeticBendFeatures")(L"Item", 1);
  EXPECT_FALSE(As<CosmeticBendFeatureProxy>(bend.Object()));
  const Late bendProxy(ProxyOf<IDispatch>(bend.Object(), occurrence));
  EXPECT_TRUE(As<CosmeticBendFeatureProxy>(bendProxy.Object()));
  EXPECT_EQ(bendProxy(L"Type").Integer(), kCosmeticBendFeatureProxyObject);
}

}  // namespace

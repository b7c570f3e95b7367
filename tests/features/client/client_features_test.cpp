// Client features as an add-in uses them: a run of nodes that it groups under its own id, with
// what the feature depends on and the graphics that it hangs on it.

#include "idl/features/client/client_features.h"
#include "compmodel/client_feature.h"
#include "features/feature_test.h"
#include "support/points.h"

namespace {

constexpr wchar_t kAddIn[] = L"id-1";

class ClientFeaturesTest : public TwoExtrusionsTest {
 protected:
  Late Clients() const { return features_(L"ClientFeatures"); }

  // The kit over both extrusions, made as the add-in makes it.
  Late AddKit() const {
    const Late definition = Clients()(L"CreateDefinition", L"Kit", second_, first_);
    EXPECT_OK(definition.Result());
    return Clients()(L"Add", definition, kAddIn);
  }

  Late Elements(const Late& kit) const { return kit(L"Definition")(L"ClientFeatureElements"); }

  const Late gap_ =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Gap", L"5 mm", L"mm");
};

TEST_F(ClientFeaturesTest, AddInGroupsTwoExtrusionsAndUndoesTheDeletion) {
  const Late definition = Clients()(L"CreateDefinition", L"Kit", second_, first_);
  ASSERT_OK(definition.Result());
  const Late elements = definition(L"ClientFeatureElements");
  ASSERT_EQ(elements(L"Count").Integer(), 2);
  const Late firstElement = elements(L"Item", 1);
  EXPECT_EQ(As<IUnknown>(firstElement(L"Object").Object()), As<IUnknown>(first_.Object()));
  EXPECT_FALSE(firstElement(L"Visible").Flag());
  EXPECT_TRUE(firstElement(L"HighlightWithFeature").Flag());

  EXPECT_OK(definition(L"AddDependency", gap_).Result());
  EXPECT_OK(definition(L"AddDependency", gap_).Result());

  EXPECT_HR(Clients()(L"Add", definition, L"").Result(), E_INVALIDARG);
  const Late kit = Clients()(L"Add", definition, kAddIn);
  ASSERT_OK(kit.Result());
  EXPECT_EQ(kit(L"Type").Integer(), kClientFeatureObject);
  EXPECT_EQ(kit(L"ClientId").Text(), kAddIn);
  EXPECT_EQ(Clients()(L"Count").Integer(), 1);
  EXPECT_HR(Clients()(L"Add", definition, kAddIn).Result(), E_FAIL);

  EXPECT_EQ(As<IUnknown>(first_(L"OwningFeature").Object()), As<IUnknown>(kit.Object()));
  const Late dependencies = kit(L"Dependencies");
  ASSERT_EQ(dependencies(L"Count").Integer(), 1);
  EXPECT_EQ(As<IUnknown>(dependencies(L"Item", 1).Object()), As<IUnknown>(gap_.Object()));

  const Late live = kit(L"Definition");
  EXPECT_EQ(live(L"ClientFeatureType").Text(), L"Kit");
  const Late liveElements = live(L"ClientFeatureElements");
  ASSERT_OK(liveElements(L"Item", 1).Put(L"Visible", true));
  EXPECT_TRUE(liveElements(L"Item", 1)(L"Visible").Flag());
  ASSERT_OK(liveElements(L"Item", 2)(L"Delete").Result());
  EXPECT_EQ(liveElements(L"Count").Integer(), 1);
  EXPECT_FALSE(second_(L"IsOwnedByFeature").Flag());

  ASSERT_OK(kit.Put(L"RequiresUpdate", true));
  EXPECT_TRUE(kit(L"RequiresUpdate").Flag());

  ASSERT_OK(kit(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Clients()(L"Count").Integer(), 0);
  EXPECT_EQ(Extrusions()(L"Count").Integer(), 1);
  EXPECT_HR(kit(L"ClientId").Result(), E_FAIL);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Clients()(L"Count").Integer(), 1);
  EXPECT_TRUE(first_(L"IsOwnedByFeature").Flag());
}

TEST_F(ClientFeaturesTest, VisibilityFollowsTheGraphicsItems) {
  const Late kit = AddKit();
  ASSERT_OK(kit.Result());
  EXPECT_HR(kit(L"Visibility").Result(), E_FAIL);

  const Late graphics = kit(L"Definition")(L"ClientGraphicsCollection");
  ASSERT_OK(graphics(L"Add", L"shown", LONG{kClientFeatureVisible}).Result());
  ASSERT_OK(graphics(L"Add", L"hidden", LONG{kClientFeatureHidden}).Result());
  EXPECT_EQ(kit(L"Visibility").Integer(), kClientFeatureMixed);

  ASSERT_OK(kit.Put(L"Visibility", LONG{kClientFeatureHidden}));
  EXPECT_EQ(kit(L"Visibility").Integer(), kClientFeatureHidden);
  EXPECT_EQ(graphics(L"Item", L"shown")(L"Visibility").Integer(), kClientFeatureHidden);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(kit(L"Visibility").Integer(), kClientFeatureMixed);
}

TEST_F(ClientFeaturesTest, RangeAndBodyAreThoseOfTheGroupedPrisms) {
  const Late kit = AddKit();
  ASSERT_OK(kit.Result());
  const Late box = kit(L"RangeBox");
  const Late tallest = first_(L"RangeBox");
  EXPECT_THAT(box(L"MinPoint"),
              IsPoint(tallest(L"MinPoint")(L"X").Number(), tallest(L"MinPoint")(L"Y").Number(), 0));
  EXPECT_DOUBLE_EQ(box(L"MaxPoint")(L"Z").Number(), 2);

  EXPECT_HR(kit(L"SurfaceBody").Result(), S_OK);
  EXPECT_EQ(kit(L"SurfaceBodies")(L"Count").Integer(), 2);
  EXPECT_EQ(kit(L"Faces")(L"Count").Integer(),
            first_(L"Faces")(L"Count").Integer() + second_(L"Faces")(L"Count").Integer());
  EXPECT_DOUBLE_EQ(Mass()(L"Volume").Number(), 4 * 2 * 2 + 4 * 2 * 1);
}

}  // namespace

#include <algorithm>
#include <numbers>

#include "idl/features/assembly/features.h"
#include "idl/features/client/client_features.h"
#include "idl/features/part_features.h"
#include "idl/features/sketched/extrude.h"
#include "support/host_test.h"
#include "support/late.h"
#include "support/refusals.h"

namespace {

using std::numbers::pi;

constexpr wchar_t kAddIn[] = L"{7A0C61E2-3B55-4F0B-9C1D-2E6F8A4B5C90}";

bool Same(const Late& first, const Late& second) {
  return IsSameObject(first.Object(), second.Object());
}

// Two blocks placed one on the other, cut through by two circles of the assembly's sketch, whose
// cuts an add-in groups.
class AssemblyClientFeaturesTest : public HostTest {
 protected:
  Late Assembly() const { return Late(assembly_.Script()); }
  Late Clients() const { return Assembly()(L"Features")(L"ClientFeatures"); }
  Late Extrusions() const { return Assembly()(L"Features")(L"ExtrudeFeatures"); }
  double Volume() const { return Assembly()(L"MassProperties")(L"Volume").Number(); }

  Late Cut(double x, double y) const {
    const Late sketch = Assembly()(L"Sketches")(L"Add", Assembly()(L"WorkPlanes")(L"Item", 3));
    sketch(L"SketchCircles")(L"AddByCenterRadius", Late(host_)(L"Point2d", x, y), 0.5);
    return Extrusions()(L"AddThroughAll", sketch(L"Profiles")(L"AddRegionProfile"),
                        LONG{kDefaultExtentDirection}, LONG{kCutOperation});
  }

  const TestDocument part_ = NewPart();
  const Late block_ = Late(part_.Script())(L"AddBlock", 4.0, 4.0, 2.0);
  const TestDocument assembly_ = NewAssembly();
  const Late a_{assembly_.Place(part_, 0, 0, 0)};
  const Late b_{assembly_.Place(part_, 0, 0, 2)};
  const Late first_ = Cut(1, 1);
  const Late second_ = Cut(3, 3);
};

TEST_F(AssemblyClientFeaturesTest, AddInGroupsCutsAndEditsTheGroupAsANode) {
  EXPECT_EQ(Clients()(L"Type").Integer(), kClientFeaturesObject);
  EXPECT_EQ(Clients()(L"Count").Integer(), 0);
  EXPECT_TRUE(Same(Clients(), Assembly()(L"Features")(L"ClientFeatures")));

  // An assembly groups its own features and sketches, not its occurrences, and consumes nothing.
  EXPECT_HR(Clients()(L"CreateDefinition", L"Kit", a_).Result(), E_INVALIDARG);
  const Late consumed = Late(host_)(L"NewCollection");
  EXPECT_HR(Clients()(L"CreateDefinition", L"Kit", first_, second_, consumed).Result(), E_FAIL);

  const Late definition = Clients()(L"CreateDefinition", L"Kit", second_, first_);
  ASSERT_OK(definition.Result());
  // The run between them holds the second cut's sketch, which stands in the browser beside it.
  const Late elements = definition(L"ClientFeatureElements");
  ASSERT_EQ(elements(L"Count").Integer(), 3);
  EXPECT_TRUE(Same(elements(L"Item", 1)(L"Object"), first_));
  EXPECT_TRUE(Same(elements(L"Item", 3)(L"Object"), second_));
  EXPECT_HR(elements(L"Add", b_).Result(), E_INVALIDARG);

  const Late kit = Clients()(L"Add", definition, kAddIn);
  ASSERT_OK(kit.Result());
  EXPECT_EQ(kit(L"Type").Integer(), kClientFeatureObject);
  EXPECT_EQ(kit(L"ClientId").Text(), kAddIn);
  EXPECT_EQ(Clients()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Clients()(L"Item", 1), kit));
  EXPECT_TRUE(Same(first_(L"OwningFeature"), kit));
  EXPECT_TRUE(first_(L"IsOwnedByFeature").Flag());
  EXPECT_EQ(kit(L"Definition")(L"ClientFeatureElements")(L"Count").Integer(), 3);
  // The hub lists the group with its cuts, in the browser's order, and knows it by name.
  const Late all = Assembly()(L"Features");
  ASSERT_EQ(all(L"Count").Integer(), 3);
  const Late listed[] = {all(L"Item", 1), all(L"Item", 2), all(L"Item", 3)};
  EXPECT_EQ(std::ranges::count_if(listed, [&](const Late& item) { return Same(item, kit); }), 1);
  EXPECT_TRUE(Same(all(L"Item", kit(L"Name").Text().c_str()), kit));
  const auto at = [&](const Late& feature) {
    return std::ranges::find_if(listed, [&](const Late& item) { return Same(item, feature); }) -
           std::begin(listed);
  };
  EXPECT_LT(at(first_), at(second_));

  // Both cuts drill both blocks: each occurrence once.
  const Late participants = kit(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(participants(L"Item", 1), a_));
  EXPECT_TRUE(Same(participants(L"Item", 2), b_));
  EXPECT_HR(kit(L"RemoveParticipant", a_).Result(), E_NOTIMPL);
  EXPECT_NEAR(Volume(), 64 - 2 * pi, 1e-6);

  EXPECT_HR(kit.Put(L"Name", L""), E_INVALIDARG);
  ASSERT_OK(kit.Put(L"Name", L"Drillings"));
  EXPECT_EQ(kit(L"Name").Text(), L"Drillings");
  EXPECT_TRUE(Same(Clients()(L"Item", L"Drillings"), kit));
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_NE(kit(L"Name").Text(), L"Drillings");

  ASSERT_OK(kit.Put(L"Suppressed", true));
  EXPECT_TRUE(kit(L"Suppressed").Flag());
  EXPECT_EQ(kit(L"HealthStatus").Integer(), kSuppressedHealth);
  ASSERT_OK(kit.Put(L"Suppressed", true));
  ASSERT_OK(kit.Put(L"Suppressed", false));
  EXPECT_FALSE(kit(L"Suppressed").Flag());

  // The range of the walls of its cuts.
  const Late box = kit(L"RangeBox");
  ASSERT_OK(box.Result());
  EXPECT_THAT(box(L"MinPoint").Object(), IsPoint(0.5, 0.5, 0));
  EXPECT_THAT(box(L"MaxPoint").Object(), IsPoint(3.5, 3.5, 4));

  // Deleting the group takes its cuts with it; undo brings all back.
  ASSERT_OK(kit(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Clients()(L"Count").Integer(), 0);
  EXPECT_EQ(Extrusions()(L"Count").Integer(), 0);
  EXPECT_HR(kit(L"ClientId").Result(), E_FAIL);
  EXPECT_NEAR(Volume(), 64, 1e-9);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(Clients()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Clients()(L"Item", 1), kit));
  EXPECT_EQ(Extrusions()(L"Count").Integer(), 2);
  EXPECT_NEAR(Volume(), 64 - 2 * pi, 1e-6);
}

// A group of a sketch alone has no range of its own: a box of the origin, as a part's group has.
TEST_F(AssemblyClientFeaturesTest, GroupOfASketchAloneHasTheOriginForItsRange) {
  const Late sketch = Assembly()(L"Sketches")(L"Add", Assembly()(L"WorkPlanes")(L"Item", 3));
  const Late marks =
      Clients()(L"Add", Clients()(L"CreateDefinition", L"Marks", sketch, sketch), kAddIn);
  ASSERT_OK(marks.Result());
  const Late box = marks(L"RangeBox");
  EXPECT_HR(Try(marks.As<PartFeature>(), &PartFeature::get_RangeBox), S_OK);
  ASSERT_TRUE(box.Object());
  EXPECT_THAT(box(L"MinPoint").Object(), IsPoint(0, 0, 0));
  EXPECT_THAT(box(L"MaxPoint").Object(), IsPoint(0, 0, 0));
}

// Through an occurrence of an assembly that places this one, the group is its Proxy.
TEST_F(AssemblyClientFeaturesTest, GroupThroughAnOccurrenceIsItsProxy) {
  const Late kit =
      Clients()(L"Add", Clients()(L"CreateDefinition", L"Kit", first_, first_), kAddIn);
  ASSERT_OK(kit.Result());
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", kit);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kClientFeatureProxyObject);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), kit));
  EXPECT_EQ(proxy(L"Participants")(L"Count").Integer(), 2);
  EXPECT_FALSE(kit.As<ClientFeatureProxy>());
}

// The features hub of a part that the assembly's private factory keeps as well lists the group,
// and refuses to edit it, saying why.
TEST_F(AssemblyClientFeaturesTest, APartsHubInTheAssemblyEditsNoGroup) {
  const Late kit =
      Clients()(L"Add", Clients()(L"CreateDefinition", L"Kit", second_, first_), kAddIn);
  ASSERT_OK(kit.Result());
  const Late hub(assembly_.Collection<PartFeatures>(&_IKxCalvoraPvtFactory::GetPartFeatures));
  const Late listed = hub(L"ClientFeatures")(L"Item", 1);
  ASSERT_OK(listed.Result());
  EXPECT_EQ(listed(L"Name").Text(), kit(L"Name").Text());
  ExpectRefusals({
      {"a suppression", [&] { return listed.Assign(L"Suppressed", true); }, E_FAIL,
       L"ClientFeature.Suppressed failed: the document is no part, and only a part's features are "
       L"edited this way"},
  });
  EXPECT_FALSE(kit(L"Suppressed").Flag());
}

}  // namespace

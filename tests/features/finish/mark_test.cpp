#include "idl/features/finish/mark.h"
#include "features/feature_test.h"
#include "support/solids.h"

namespace {

// A 4 x 2 x 1 block, and a sketch with two lines to mark onto it.
class MarkTest : public FeatureTest {
 protected:
  Late Marks() const { return features_(L"MarkFeatures"); }
  Late Style(const wchar_t* name = L"Engraved") const { return Part()(L"GetMarkStyle", name); }
  Late Geometry() const { return Collection({lines_(L"Item", 1), lines_(L"Item", 2)}); }

  RDxBody* const block_ = AddBlock(part_, 4, 2, 1);
  const Late lines_ = sketch_(L"SketchLines");
};

TEST_F(MarkTest, MarksCurvesWithAnEdgeEachAndIsEditedThroughItsDefinition) {
  const Late definition = Marks()(L"CreateMarkDefinition", Geometry(), Style());
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"Direction").Integer(), kOneWayMarkDirection);
  const Late mark = Marks()(L"Add", definition);
  ASSERT_OK(mark.Result());
  EXPECT_EQ(mark(L"Type").Integer(), kMarkFeatureObject);
  EXPECT_EQ(Marks()(L"Type").Integer(), kMarkFeaturesObject);
  EXPECT_EQ(Marks()(L"Count").Integer(), 1);
  EXPECT_EQ(mark(L"GetEdges")(L"Count").Integer(), 2);
  // A mark touches the body in a way that this host cannot measure.
  EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));

  const Late live = mark(L"Definition");
  ASSERT_EQ(live(L"Count").Integer(), 1);
  const Late set = live(L"Item", 1);
  EXPECT_EQ(set(L"Style")(L"Name").Text(), L"Engraved");
  EXPECT_EQ(set(L"Geometry")(L"Count").Integer(), 2);
  EXPECT_EQ(mark(L"GetEdges", set)(L"Count").Integer(), 2);
  EXPECT_HR(live(L"Item", 0).Result(), E_INVALIDARG);

  EXPECT_HR(live.Put(L"Direction", LONG{7}), E_INVALIDARG);
  ASSERT_OK(live.Put(L"Direction", LONG{kBothWaysMarkDirection}));
  EXPECT_EQ(live(L"Direction").Integer(), kBothWaysMarkDirection);
  ASSERT_OK(set.Put(L"Style", Style(L"Printed")));
  EXPECT_EQ(set(L"Style")(L"Name").Text(), L"Printed");

  // A second set takes a curve of the same sketch that no set holds yet.
  const Late third = lines_(L"Item", 3);
  EXPECT_HR(live(L"Add", Collection({lines_(L"Item", 1)}), Style())(L"Type").Result(), E_FAIL);
  const Late added = live(L"Add", Collection({third}), Style());
  ASSERT_OK(added.Result());
  EXPECT_EQ(live(L"Count").Integer(), 2);
  EXPECT_EQ(mark(L"GetEdges")(L"Count").Integer(), 3);
  ASSERT_OK(added(L"Delete").Result());
  EXPECT_HR(added(L"Delete").Result(), E_FAIL);
  EXPECT_EQ(live(L"Count").Integer(), 1);

  // A copy keeps the sets, the direction and the wrapping.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Count").Integer(), 1);
  EXPECT_EQ(copy(L"Direction").Integer(), kBothWaysMarkDirection);
  EXPECT_HR(Marks()(L"Add", live).Result(), E_FAIL);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(live(L"Count").Integer(), 2);
}

}  // namespace

/*
 * Checks corner rounds from definition to undo: edge sets with their radii are gathered in a
 * client's definition, Add makes a feature of it, and the feature's live definition reads the
 * model's records back. The client's definition can be edited and the live one refuses edits,
 * while a copy of the live one can be added again. The remaining tests cover a record removed
 * beneath live edge sets, an empty definition, the flat pattern's own collection, and the edges
 * that a feature offers for rounding.
 */
#include "idl/features/sheetmetal/corner_round.h"
#include "features/sheetmetal/corner_fixture.h"
#include "idl/features/sheetmetal/corner_chamfer.h"
#include "idl/features/sheetmetal/features.h"
#include "paramcore/fragment.h"
#include "sheetmodel/corners.h"

namespace {

class CornerRoundTest : public SheetCornerTest {
 protected:
  Late Rounds() const { return features_(L"CornerRoundFeatures"); }
};

TEST_F(CornerRoundTest, TransientEdgeSetsAreAddedAndRemovedInOrder) {
  const Late definition = Rounds()(L"CreateCornerRoundDefinition", Edges({CornerEdge()}), L"2 mm");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kCornerRoundDefinitionObject);
  EXPECT_EQ(definition(L"Count").Integer(), 1);
  EXPECT_FALSE(definition(L"Parent").Object());
  const Late second = definition(L"AddEdgeSet", Edges({OtherCornerEdge()}), 0.3);
  ASSERT_OK(second.Result());
  EXPECT_EQ(second(L"Type").Integer(), kCornerRoundEdgeSetObject);
  EXPECT_TRUE(IsSameObject(second(L"Parent").Object(), definition.Object()));
  EXPECT_EQ(definition(L"Count").Integer(), 2);

  // With the first set gone the second moves to place 1 and is still the same object. Only index 1
  // is valid now; 0 and 2 lie just outside on either side.
  ASSERT_OK(definition(L"RemoveEdgeSet", 1).Result());
  EXPECT_TRUE(IsSameObject(definition(L"Item", 1).Object(), second.Object()));
  for (LONG index : {0, 2}) {
    EXPECT_EQ(definition(L"RemoveEdgeSet", index).Result(), E_INVALIDARG);
    EXPECT_EQ(definition(L"Item", index).Result(), E_INVALIDARG);
  }
  // A radius that is no length is refused, and the old one kept.
  EXPECT_EQ(second.Put(L"Radius", L"30 deg"), E_INVALIDARG);
  EXPECT_EQ(second(L"Radius").Number(), 0.3);
  EXPECT_EQ(definition(L"Copy").Result(), E_NOTIMPL);
  EXPECT_EQ(Rounds()(L"CreateCornerRoundDefinition", Edges({CornerEdge()}), L"5 deg").Result(),
            E_INVALIDARG);
}

TEST_F(CornerRoundTest, AddedRoundIsReadCopiedAndUndone) {
  const Late definition = Rounds()(L"CreateCornerRoundDefinition", Edges({CornerEdge()}), L"2 mm");
  ASSERT_OK(definition(L"AddEdgeSet", Edges({OtherCornerEdge()}), 0.3).Result());
  // The three radii are given in mixed forms, as text in millimetres and as a bare number in
  // centimetres; read back they are 0.2, 0.3 and 0.1.
  ASSERT_OK(definition(L"AddEdgeSet", Edges({EdgeAt(10, 5, 0, 10, 5, 0.1)}), L"1 mm").Result());
  const Late round = Rounds()(L"Add", definition);
  ASSERT_OK(round.Result());
  EXPECT_EQ(round(L"Type").Integer(), kCornerRoundFeatureObject);
  EXPECT_EQ(Rounds()(L"Type").Integer(), kCornerRoundFeaturesObject);
  EXPECT_EQ(Rounds()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Rounds()(L"Item", 1).Object(), round.Object()));
  // It shapes nothing, so the body that it rounds cannot be measured.
  EXPECT_EQ(Mass()(L"Volume").Result(), E_FAIL);

  const Late live = round(L"Definition");
  EXPECT_EQ(live(L"Type").Integer(), kCornerRoundDefinitionObject);
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), round.Object()));
  ASSERT_EQ(live(L"Count").Integer(), 3);
  const Late first = live(L"Item", 1);
  EXPECT_TRUE(IsSameObject(live(L"Item", 1).Object(), first.Object()));
  EXPECT_NEAR(first(L"Radius")(L"Value").Number(), 0.2, 1e-12);
  EXPECT_TRUE(IsSameObject(first(L"Edges")(L"Item", 1).Object(), CornerEdge().Object()));
  // Past the end the live definition gives E_FAIL, where the client's definition gives
  // E_INVALIDARG; index 0 is E_INVALIDARG in both.
  EXPECT_EQ(live(L"Item", 4).Result(), E_FAIL);
  EXPECT_EQ(live(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_EQ(live(L"AddEdgeSet", Edges({CornerEdge()}), 0.1).Result(), E_NOTIMPL);
  EXPECT_EQ(live(L"RemoveEdgeSet", 1).Result(), E_NOTIMPL);
  EXPECT_EQ(first.Put(L"Radius", 0.5), E_NOTIMPL);

  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  ASSERT_EQ(copy(L"Count").Integer(), 3);
  EXPECT_FALSE(copy(L"Parent").Object());
  const double radii[] = {0.2, 0.3, 0.1};
  for (LONG index = 1; index <= 3; ++index) {
    const Late radius = copy(L"Item", index)(L"Radius");
    // A copy holds its radii as objects with a Value, not as the text or numbers that a client
    // puts in.
    ASSERT_EQ(radius.Value().vt, VT_DISPATCH);
    EXPECT_NEAR(radius(L"Value").Number(), radii[index - 1], 1e-12);
  }
  ASSERT_OK(Rounds()(L"Add", copy).Result());
  EXPECT_EQ(Rounds()(L"Count").Integer(), 2);

  // Each Add is one step, so two undos remove the copy's round and then the first.
  ASSERT_OK(script_(L"Undo").Result());
  ASSERT_OK(script_(L"Undo").Result());
  EXPECT_EQ(Rounds()(L"Count").Integer(), 0);
  // The edge set of a round that is gone answers no more.
  EXPECT_EQ(first(L"Radius").Result(), E_FAIL);
  // With no round left the body can be measured again: 10 by 5 by 0.1 cm makes 5.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, 1e-9);
}

// An edge set follows its record of the model, not the place that the record had.
TEST_F(CornerRoundTest, LiveEdgeSetFollowsItsRecord) {
  const Late definition = Rounds()(L"CreateCornerRoundDefinition", Edges({CornerEdge()}), L"2 mm");
  ASSERT_OK(definition(L"AddEdgeSet", Edges({OtherCornerEdge()}), 0.3).Result());
  const Late round = Rounds()(L"Add", definition);
  ASSERT_OK(round.Result());
  // Both sets are taken, and the first is read, while the model still has both records, so the
  // failures below come from the edit alone.
  const Late first = round(L"Definition")(L"Item", 1);
  const Late second = round(L"Definition")(L"Item", 2);
  ASSERT_OK(first(L"Radius").Result());
  // The model drops the first record; the second comes first.
  auto* feature = NodeOf<RDxFeature>(round.Object());
  ASSERT_TRUE(feature);
  // This is a copy of the list of pointers, so the second record can still be reached while the
  // feature's set is being replaced.
  const std::vector<RDxEdgeRad*> records = feature->GetState(MBxFillet::kEdgeRads)->GetEdgeRads();
  part_.Edit([&] {
    feature->SetState(MBxFillet::kEdgeRads, part_.Fragment().CreateHelper<RDxEdgeRadSet>(
                                                std::vector<RDxEdgeRad*>{records.at(1)}));
  });
  EXPECT_EQ(round(L"Definition")(L"Count").Integer(), 1);
  EXPECT_EQ(first(L"Radius").Result(), E_FAIL);
  EXPECT_EQ(first(L"Edges").Result(), E_FAIL);
  // Its record is now at place 1, yet the set taken from place 2 still reads 0.3 and its own edge.
  EXPECT_NEAR(second(L"Radius")(L"Value").Number(), 0.3, 1e-12);
  EXPECT_TRUE(IsSameObject(second(L"Edges")(L"Item", 1).Object(), OtherCornerEdge().Object()));
}

TEST_F(CornerRoundTest, AddRefusesWhatMakesNoRound) {
  const Late definition =
      Rounds()(L"CreateCornerRoundDefinition", Late(host_.p)(L"NewEdgeCollection"), 0.1);
  ASSERT_OK(definition.Result());
  // An empty collection is accepted for the definition; the refusal comes only at Add, which
  // leaves no round behind.
  EXPECT_EQ(Rounds()(L"Add", definition).Result(), E_FAIL);
  EXPECT_EQ(Rounds()(L"Count").Integer(), 0);
}

// The flat pattern's features have corner rounds and corner chamfers too; the seams are the
// folded part's alone.
TEST_F(CornerRoundTest, FlatPatternHasCollectionsOfItsOwn) {
  const Late flat = script_(L"FlatPattern")(L"PartFeatures");
  EXPECT_EQ(flat(L"CornerRoundFeatures")(L"Type").Integer(), kCornerRoundFeaturesObject);
  EXPECT_EQ(flat(L"CornerChamferFeatures")(L"Type").Integer(), kCornerChamferFeaturesObject);
  EXPECT_FALSE(IsSameObject(flat(L"CornerRoundFeatures").Object(), Rounds().Object()));
  EXPECT_EQ(flat(L"CornerFeatures").Result(), DISP_E_UNKNOWNNAME);
}

TEST_F(CornerRoundTest, EdgesForRoundAreTheSheetsCornerEdges) {
  const Late edges = Rounds()(L"GetEdgesForRound", face_);
  ASSERT_OK(edges.Result());
  // A rectangle has four corners, so four edges run through the sheet. The test does not depend on
  // their order, hence the search.
  ASSERT_EQ(edges(L"Count").Integer(), 4);
  bool found = false;
  for (LONG index = 1; index <= 4; ++index) {
    found = found || IsSameObject(edges(L"Item", index).Object(), CornerEdge().Object());
  }
  EXPECT_TRUE(found);

  // A feature without sheet offers none; one of another document is refused.
  const Late round =
      Rounds()(L"Add", Rounds()(L"CreateCornerRoundDefinition", Edges({CornerEdge()}), 0.1));
  const Late none = Rounds()(L"GetEdgesForRound", round);
  ASSERT_OK(none.Result());
  // Having no edges to offer is a success with a null object, neither an empty collection nor an
  // error.
  EXPECT_FALSE(none.Object());
  const TestDocument other = NewSheetMetalPart();
  EXPECT_EQ(
      Late(other.Script())(L"PartFeatures")(L"CornerRoundFeatures")(L"GetEdgesForRound", face_)
          .Result(),
      E_INVALIDARG);
  ASSERT_OK(Late(other.Script())(L"Close").Result());
}

}  // namespace

#include "annomodel/annotations.h"
#include "annotations/annotation_test.h"
#include "support/points.h"

namespace {

class SymbolPositionsTest : public AnnotationTest {
 protected:
  // A note on the top face, attached at its middle.
  Late AddModelNote() const {
    const Late note = AddScreenNote(L"On top");
    const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", top_);
    const Late intent = Document()(L"CreateGeometryIntent", top_);
    EXPECT_OK(note(L"Definition")(L"SetModelNote", plane, intent).Result());
    return note;
  }

  Late Point(double x, double y, double z) const { return Late(host_.p)(L"Point", x, y, z); }

  const Late top_ = block_(L"Faces")(L"Item", LONG{2});
};

// A note on the screen stands at no point of the model and is attached to nothing.
TEST_F(SymbolPositionsTest, ANoteOnTheScreenHasNoPositionOrIntent) {
  const Late definition = AddScreenNote(L"Corner")(L"Definition");
  EXPECT_EQ(definition(L"Position").Object(), nullptr);
  EXPECT_HR(definition.Put(L"Position", Point(1, 2, 3).Object()), E_FAIL);
  const CComVariant intent(Document()(L"CreateGeometryIntent", top_).Object());
  EXPECT_HR(definition.Put(L"Intent", intent), E_FAIL);
  EXPECT_HR(definition.Put(L"Position", block_.Object()), E_FAIL);
}

// The position is read and written in the model's space, however the plane lies; undo takes
// a move back.
TEST_F(SymbolPositionsTest, ANoteOnTheModelMovesToAPositionAndBack) {
  const Late note = AddModelNote();
  const Late definition = note(L"Definition");
  EXPECT_THAT(definition(L"Position"), IsPoint(2, 2, 4));

  ASSERT_OK(definition.Put(L"Position", Point(1, 3, 4).Object()));
  EXPECT_THAT(definition(L"Position"), IsPoint(1, 3, 4));
  const auto* symbol = NodeOf<DUx3DSymbol>(note.Object());
  EXPECT_THAT(symbol->GetLandingPoint(), IsPoint(1, 3, 4));
  // Off the plane too: the symbol's own frame keeps the height above it.
  ASSERT_OK(definition.Put(L"Position", Point(0.5, 0.5, 6).Object()));
  EXPECT_THAT(definition(L"Position"), IsPoint(0.5, 0.5, 6));

  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_THAT(definition(L"Position"), IsPoint(1, 3, 4));
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_THAT(definition(L"Position"), IsPoint(2, 2, 4));
}

// A general note has no kind by which its anchor's item is made, so it keeps its anchor.
TEST_F(SymbolPositionsTest, ANoteKeepsItsAnchorAgainstANewIntent) {
  const Late note = AddModelNote();
  const Late definition = note(L"Definition");
  const Late edge = top_(L"Edges")(L"Item", LONG{1});
  const CComVariant along(Document()(L"CreateGeometryIntent", edge, 0.25).Object());
  EXPECT_HR(definition.Put(L"Intent", along), E_FAIL);
  EXPECT_TRUE(IsSameObject(definition(L"Intent")(L"Geometry").Object(), top_.Object()));
  EXPECT_EQ(NodeOf<DUx3DSymbol>(note.Object())->GetAnchors().size(), 1u);
}

// A note on the model described in memory is made attached where its intent says; its text
// begins at the position given, else at the anchor.
TEST_F(SymbolPositionsTest, ANoteInMemoryIsMadeAtItsIntentAndPosition) {
  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", top_);
  const Late definition = GeneralNotes()(L"CreateDefinition", L"On top", false, LONG{96001}, plane);
  ASSERT_OK(definition.Put(L"Intent", Document()(L"CreateGeometryIntent", top_).Object()));
  const Late atAnchor = GeneralNotes()(L"Add", definition);
  EXPECT_THAT(atAnchor(L"Definition")(L"Position"), IsPoint(2, 2, 4));
  EXPECT_TRUE(
      IsSameObject(atAnchor(L"Definition")(L"Intent")(L"Geometry").Object(), top_.Object()));
  EXPECT_EQ(NodeOf<DUx3DSymbol>(atAnchor.Object())->GetAnchors().size(), 1u);

  ASSERT_OK(definition.Put(L"Position", Point(1, 3, 4).Object()));
  const Late placed = GeneralNotes()(L"Add", definition);
  EXPECT_THAT(placed(L"Definition")(L"Position"), IsPoint(1, 3, 4));
  EXPECT_THAT(NodeOf<DUx3DSymbol>(placed.Object())->GetLandingPoint(), IsPoint(1, 3, 4));
}

// A copy of a note on the model is made again where the note is attached, and where it stands.
TEST_F(SymbolPositionsTest, ACopyOfANoteOnTheModelKeepsItsAnchorAndPosition) {
  const Late definition = AddModelNote()(L"Definition");
  ASSERT_OK(definition.Put(L"Position", Point(1, 3, 4).Object()));
  const Late copy = definition(L"Copy");
  EXPECT_TRUE(IsSameObject(copy(L"Intent")(L"Geometry").Object(), top_.Object()));
  EXPECT_THAT(copy(L"Position"), IsPoint(1, 3, 4));
  const Late made = GeneralNotes()(L"Add", copy);
  EXPECT_THAT(made(L"Definition")(L"Position"), IsPoint(1, 3, 4));
  EXPECT_TRUE(IsSameObject(made(L"Definition")(L"Intent")(L"Geometry").Object(), top_.Object()));
  EXPECT_EQ(NodeOf<DUx3DSymbol>(made.Object())->GetAnchors().size(), 1u);
}

}  // namespace

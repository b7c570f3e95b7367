#include "annomodel/annotations.h"
#include "annotations/leader_test.h"
#include "idl/annotations/leader_notes.h"
#include "idl/annotations/planes.h"
#include "support/points.h"

namespace {

// A client's whole road: a note with a value, edited, undone, renamed, deleted and undone.
TEST_F(LeaderNotesTest, ANoteShowsItsValueAndGoesWithItsPlane) {
  EXPECT_EQ(LeaderNotes()(L"Type").Integer(), 0x5022000);
  EXPECT_EQ(LeaderNotes()(L"Count").Integer(), 0);
  const Late definition = Definition();
  EXPECT_EQ(definition(L"Type").Integer(), 0x5022600);
  EXPECT_EQ(definition(L"Leader")(L"AllNodes")(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(
      definition(L"Leader")(L"TerminalNodes")(L"Item", LONG{1})(L"Intent")(L"Geometry").Object(),
      Top().Object()));
  ASSERT_OK(definition.Put(L"ArrowheadType", LONG{0x11903}));
  ASSERT_OK(definition.Put(L"Boxed", true));

  const Late note = LeaderNotes()(L"Add", definition);
  EXPECT_EQ(note(L"Type").Integer(), 0x5021F00);
  EXPECT_EQ(LeaderNotes()(L"Count").Integer(), 1);
  EXPECT_EQ(Annotations()(L"Count").Integer(), 1);
  EXPECT_EQ(Document()(L"AnnotationPlanes")(L"Count").Integer(), 1);

  const Late live = note(L"Definition");
  const Late text = live(L"Text");
  EXPECT_EQ(text(L"FormattedText").Text(), L"Depth <Value Name=\"Depth\"/>");
  EXPECT_EQ(text(L"PlainText").Text(), L"Depth 5.000 mm");
  EXPECT_EQ(live(L"ArrowheadType").Integer(), 0x11903);
  EXPECT_TRUE(live(L"Boxed").Flag());
  EXPECT_TRUE(IsSameObject(live(L"Intent")(L"Geometry").Object(), Top().Object()));
  EXPECT_EQ(live(L"ParentAnnotation").Object(), note.Object());
  // The text stands at the end of the landing, 2 cm along the plane's x axis from the leader's
  // root (1, 1, 6), whose child lies straight below it.
  EXPECT_THAT(PointOf(live(L"Position")), IsPoint(3, 1, 6));

  ASSERT_OK(depth_.Put(L"Expression", L"8 mm"));
  EXPECT_EQ(text(L"PlainText").Text(), L"Depth 8.000 mm");
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(text(L"PlainText").Text(), L"Depth 5.000 mm");

  ASSERT_OK(note.Put(L"Name", L"N1"));
  EXPECT_EQ(Annotations()(L"Item", L"n1").Object(), note.Object());

  ASSERT_OK(note(L"Delete").Result());
  EXPECT_EQ(Annotations()(L"Count").Integer(), 0);
  EXPECT_EQ(Document()(L"AnnotationPlanes")(L"Count").Integer(), 0);
  EXPECT_HR(note(L"InternalName").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Annotations()(L"Count").Integer(), 1);
  EXPECT_EQ(note(L"InternalName").Text().size(), 38u);
}

TEST_F(LeaderNotesTest, ADefinitionIsRefusedWholeOrMade) {
  const Late top = TopIntent();
  struct Case {
    const char* what;
    Late points;
  } cases[] = {
      {"no intent", Leader({Point(1, 1, 6)})},
      {"an intent not last", Leader({top, Point(1, 1, 6)})},
      {"an item neither point nor intent", Leader({Point(1, 1, 6), block_, top})},
      {"two intents", Leader({Point(1, 1, 6), top, top})},
  };
  for (const Case& each : cases) {
    EXPECT_HR(LeaderNotes()(L"CreateDefinition", each.points, L"x", Plane()).Result(), E_INVALIDARG)
        << each.what;
  }
  // A null text, which late binding may hand on as an empty one, is refused when called directly.
  const CComQIPtr<ModelLeaderNotes> notes(LeaderNotes().Object());
  const CComQIPtr<ObjectCollection> points(Leader({Point(1, 1, 6), top}).Object());
  const CComQIPtr<AnnotationPlaneDefinition> plane(Plane().Object());
  ASSERT_TRUE(notes && points && plane);
  CComPtr<ModelLeaderNoteDefinition> refused;
  EXPECT_HR(notes->CreateDefinition(points, nullptr, plane, &refused), E_INVALIDARG);
  EXPECT_FALSE(refused);
  EXPECT_HR(LeaderNotes()(L"CreateDefinition", Leader({Point(1, 1, 6), top}), L"x",
                          Late(static_cast<IDispatch*>(nullptr)))
                .Result(),
            E_INVALIDARG);
  // What the definition holds is checked when the note is made: a leader line and an arrowhead
  // that the host draws.
  const Late arrowless = Definition(L"x");
  ASSERT_OK(arrowless.Put(L"ArrowheadType", LONG{0x11916}));
  EXPECT_HR(LeaderNotes()(L"Add", arrowless).Result(), E_INVALIDARG);
  const Late lineless = Definition(L"x");
  ASSERT_OK(lineless(L"Leader")(L"TerminalNodes")(L"Item", LONG{1})(L"Delete", false).Result());
  EXPECT_EQ(lineless(L"Leader")(L"AllNodes").Object(), nullptr);
  EXPECT_HR(LeaderNotes()(L"Add", lineless).Result(), E_INVALIDARG);
  EXPECT_EQ(LeaderNotes()(L"Count").Integer(), 0);
}

// The geometry that a note is associated with goes with it onto the model, and into its copies.
TEST_F(LeaderNotesTest, AssociatedGeometriesAreMadeWithTheNote) {
  const Late definition = Definition(L"Lid");
  EXPECT_EQ(definition(L"AssociatedGeometries").Object(), nullptr);
  const Late faces = Late(host_.p)(L"NewCollection");
  ASSERT_OK(faces(L"Add", Top()).Result());
  ASSERT_OK(faces(L"Add", block_(L"Faces")(L"Item", LONG{3})).Result());
  ASSERT_OK(definition.Put(L"AssociatedGeometries", faces));
  EXPECT_EQ(definition(L"AssociatedGeometries")(L"Count").Integer(), 2);
  const Late note = LeaderNotes()(L"Add", definition);
  const Late live = note(L"Definition")(L"AssociatedGeometries");
  ASSERT_EQ(live(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(live(L"Item", LONG{1}).Object(), Top().Object()));
  EXPECT_EQ(note(L"Definition")(L"Copy")(L"AssociatedGeometries")(L"Count").Integer(), 2);
}

// A made note is attached again where another intent names, its leader kept, and undone.
TEST_F(LeaderNotesTest, AMadeNoteTakesAnotherIntent) {
  const Late note = LeaderNotes()(L"Add", Definition(L"Lid"));
  const Late live = note(L"Definition");
  const Late front = block_(L"Faces")(L"Item", LONG{3});
  ASSERT_OK(live.Put(L"Intent", Document()(L"CreateGeometryIntent", front)));
  EXPECT_TRUE(IsSameObject(live(L"Intent")(L"Geometry").Object(), front.Object()));
  EXPECT_EQ(live(L"Leader")(L"AllNodes")(L"Count").Integer(), 2);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_TRUE(IsSameObject(live(L"Intent")(L"Geometry").Object(), Top().Object()));
  // A proxy of the note is of the proxy's type, with the same leader's nodes.
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  const Late proxy = Late(part_.Wrap<IDispatch>(ModelObjectOf(note.Object()), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), 0x5021F70);
  EXPECT_EQ(proxy(L"Definition")(L"Leader")(L"AllNodes")(L"Count").Integer(), 2);
}

// The copy of a made note keeps its leader, box and text, and makes the note again.
TEST_F(LeaderNotesTest, CopiesKeepLeaderBoxAndText) {
  const Late definition = Definition(L"Lid");
  ASSERT_OK(definition.Put(L"Boxed", true));
  const Late transientCopy = definition(L"Copy");
  EXPECT_TRUE(transientCopy(L"Boxed").Flag());
  EXPECT_EQ(transientCopy(L"Leader")(L"AllNodes")(L"Count").Integer(), 2);

  const Late note = LeaderNotes()(L"Add", definition);
  const Late live = note(L"Definition");
  ASSERT_OK(live(L"Text").Put(L"FormattedText", L"Cover"));
  const Late copy = live(L"Copy");
  EXPECT_TRUE(copy(L"Boxed").Flag());
  EXPECT_EQ(copy(L"Text")(L"FormattedText").Text(), L"Cover");
  EXPECT_EQ(copy(L"ParentAnnotation").Object(), nullptr);
  const Late nodes = copy(L"Leader")(L"AllNodes");
  ASSERT_EQ(nodes(L"Count").Integer(), 2);
  EXPECT_THAT(PointOf(nodes(L"Item", LONG{1})(L"Position")), IsPoint(1, 1, 6));
  EXPECT_THAT(PointOf(nodes(L"Item", LONG{2})(L"Position")), IsPoint(1, 1, 4));
  EXPECT_TRUE(IsSameObject(copy(L"Intent")(L"Geometry").Object(), Top().Object()));

  // A longer leader replaces the note's; the definition stays the note's.
  const Late root = copy(L"Leader")(L"RootNode");
  ASSERT_OK(root(L"InsertNode", nodes(L"Item", LONG{2}), Point(2, 1, 6)).Result());
  ASSERT_OK(copy(L"Text").Put(L"FormattedText", L"Again"));
  ASSERT_OK(note.Put(L"Definition", copy));
  EXPECT_EQ(note(L"Definition").Object(), live.Object());
  EXPECT_EQ(live(L"Leader")(L"AllNodes")(L"Count").Integer(), 3);
  EXPECT_EQ(live(L"Text")(L"FormattedText").Text(), L"Again");
  EXPECT_TRUE(live(L"Boxed").Flag());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(live(L"Leader")(L"AllNodes")(L"Count").Integer(), 2);
  EXPECT_EQ(live(L"Text")(L"FormattedText").Text(), L"Cover");
}

}  // namespace

/*
 * Drives general notes through the scripting interface, from a definition in memory to a note in
 * the document and back. A definition made by CreateDefinition is free-standing until Add makes a
 * note of it; the note then answers with a live definition, whose changes are written to the note
 * and can be undone. Much of what is checked is the difference between these two states: the same
 * property may be kept, corrected or refused depending on which of them it is set on. Undo serves
 * throughout as the measure of what counted as an edit.
 */
#include <string>

#include "annomodel/annotations.h"
#include "annotations/annotation_test.h"
#include "idl/color.h"
#include "support/points.h"
#include "support/refusals.h"

namespace {

class GeneralNotesTest : public AnnotationTest {};

// Follows one note through its states: the definition in memory, the live definition of the made
// note, and a copy taken from that, which is in memory again.
TEST_F(GeneralNotesTest, ScreenNoteIsMadeListedAndReadBack) {
  EXPECT_EQ(Annotations()(L"Type").Integer(), kModelAnnotationsObject);
  EXPECT_EQ(Annotations()(L"Count").Integer(), 0);

  const Late definition =
      GeneralNotes()(L"CreateDefinition", L"Finish all over", true, LONG{96003});
  EXPECT_EQ(definition(L"Type").Integer(), 0x502B200);
  EXPECT_TRUE(definition(L"IsScreenNote").Flag());
  EXPECT_EQ(definition(L"ScreenPosition").Integer(), 96003);
  EXPECT_EQ(definition(L"AnnotationPlaneDefinition").Object(), nullptr);
  // A note that is not on the screen needs a plane, so the definition is refused at once rather
  // than later by Add.
  EXPECT_HR(GeneralNotes()(L"CreateDefinition", L"x", false).Result(), E_INVALIDARG);
  // Only a plane definition counts as one given; a body is none.
  EXPECT_HR(GeneralNotes()(L"CreateDefinition", L"x", false, LONG{96001}, block_).Result(),
            E_INVALIDARG);
  // For a screen note the plane argument is not judged: the same body that was refused just above
  // does no harm here.
  EXPECT_TRUE(
      GeneralNotes()(L"CreateDefinition", L"x", true, LONG{96001}, block_)(L"IsScreenNote").Flag());
  // The position may be left out, but one that is given must be a number.
  EXPECT_HR(GeneralNotes()(L"CreateDefinition", L"x", true, L"corner").Result(), E_INVALIDARG);

  const Late note = GeneralNotes()(L"Add", definition);
  EXPECT_EQ(note(L"Type").Integer(), 0x502B100);
  EXPECT_EQ(GeneralNotes()(L"Count").Integer(), 1);
  // The note counts twice, in the collection of its own kind and in the collection of all the
  // model's annotations.
  EXPECT_EQ(Annotations()(L"Count").Integer(), 1);
  EXPECT_EQ(GeneralNotes()(L"Type").Integer(), 0x502B200);
  EXPECT_EQ(note(L"Symbols")(L"Count").Integer(), 0);
  EXPECT_EQ(note(L"Symbols")(L"Type").Integer(), kModelAnnotationsEnumeratorObject);
  // Items are counted from 1, so in an empty list even the first index is out of range.
  EXPECT_HR(note(L"Symbols")(L"Item", LONG{1}).Result(), E_INVALIDARG);

  const Late live = note(L"Definition");
  EXPECT_EQ(live(L"ScreenPosition").Integer(), 96003);
  EXPECT_EQ(live(L"Text")(L"FormattedText").Text(), L"Finish all over");
  EXPECT_EQ(live(L"ParentAnnotation").Object(), note.Object());
  // Reading the definition again gives the same object, as long as the note is not redefined.
  EXPECT_EQ(note(L"Definition").Object(), live.Object());
  // A position that names no corner is kept as the lower left one.
  ASSERT_OK(live.Put(L"ScreenPosition", LONG{96005}));
  EXPECT_EQ(live(L"ScreenPosition").Integer(), 96002);

  // The copy takes the values as the note holds them, so it has the corrected position 96002 and
  // not the 96005 that was put. It belongs to no note, hence the null parent.
  const Late copy = live(L"Copy");
  EXPECT_TRUE(copy(L"IsScreenNote").Flag());
  EXPECT_EQ(copy(L"ScreenPosition").Integer(), 96002);
  EXPECT_EQ(copy(L"Text")(L"FormattedText").Text(), L"Finish all over");
  EXPECT_EQ(copy(L"ParentAnnotation").Object(), nullptr);
}

TEST_F(GeneralNotesTest, PlainTextShowsTheParameterAsItIsNow) {
  const Late note = AddScreenNote(L"Depth <Value Name=\"Depth\"/>");
  const Late text = note(L"Definition")(L"Text");
  // The formatted text keeps the tag as written; only the plain text puts the value in its place,
  // here 5 mm with three decimals.
  EXPECT_EQ(text(L"FormattedText").Text(), L"Depth <Value Name=\"Depth\"/>");
  const std::wstring before = text(L"PlainText").Text();
  EXPECT_EQ(before, L"Depth 5.000 mm");

  // The text object was fetched before this change and the note is not touched, so the new value
  // shows that the tag is looked up at each reading. Undoing the parameter's change brings the old
  // plain text back in the same way.
  ASSERT_OK(depth_.Put(L"Expression", L"8 mm"));
  EXPECT_EQ(text(L"PlainText").Text(), L"Depth 8.000 mm");
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(text(L"PlainText").Text(), before);

  // A tag that names no parameter is accepted when written. The failure comes only when the plain
  // text is read.
  ASSERT_OK(text.Put(L"FormattedText", L"<Value Name=\"Nowhere\"/> deep"));
  EXPECT_HR(text(L"PlainText").Result(), E_FAIL);
  // A text in memory names values that are only read once its note is made.
  EXPECT_HR(GeneralNotes()(L"CreateDefinition", L"a", true)(L"Text")(L"PlainText").Result(),
            E_FAIL);
}

// A plain text that cannot be read says why.
TEST_F(GeneralNotesTest, APlainTextThatCannotBeReadSaysWhy) {
  const Late text = AddScreenNote(L"<Value Name=\"Nowhere\"/> deep")(L"Definition")(L"Text");
  const Late held = GeneralNotes()(L"CreateDefinition", L"a", true)(L"Text");
  // Both refusals give the same E_FAIL, so only the message tells a caller which of the two causes
  // it met.
  ExpectRefusals({
      {"a tag of no parameter", [&] { return text(L"PlainText"); }, E_FAIL,
       L".PlainText failed: its tag of \"Nowhere\" names no numeric parameter"},
      {"a text in memory", [&] { return held(L"PlainText"); }, E_FAIL,
       L".PlainText failed: the values that its tags name are read once the note is made"},
  });
}

TEST_F(GeneralNotesTest, TextValuesAreWrittenOnTheNoteAndUndone) {
  const Late note = AddScreenNote(L"Lid");
  const Late text = note(L"Definition")(L"Text");
  ASSERT_OK(text.Put(L"TextFactor1", 2.5));
  EXPECT_DOUBLE_EQ(text(L"TextFactor1").Number(), 2.5);
  // A refused value must leave the edits alone. Were one of these refusals recorded as an edit,
  // the count of undos that callers rely on would be off.
  EXPECT_HR(text.Put(L"TextFactor1", 0.0), E_INVALIDARG);
  EXPECT_HR(text.Put(L"LineSpacing", -1.0), E_FAIL);
  ASSERT_OK(text.Put(L"HorizontalJustification", LONG{kAlignTextRight}));
  EXPECT_EQ(text(L"HorizontalJustification").Integer(), kAlignTextRight);
  EXPECT_HR(text.Put(L"HorizontalJustification", LONG{7}), E_INVALIDARG);
  // This is the last edit before the undo, so a single undo must bring back "Lid" and leave the
  // earlier factor and justification out of it.
  ASSERT_OK(text.Put(L"FormattedText", L"Cover"));
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(text(L"FormattedText").Text(), L"Lid");
  // The parent of a made text is the note itself, not the definition it was read from.
  EXPECT_EQ(text(L"Parent").Object(), note.Object());
}

// The alignment that the note has already makes no edit: an undo then takes back the one before.
TEST_F(GeneralNotesTest, TheFractionAlignmentANoteHasMakesNoEdit) {
  const Late note = AddScreenNote(L"Lid");
  const Late text = note(L"Definition")(L"Text");
  // This edit goes first so that the undo below has something to take back. If putting the same
  // alignment were an edit, the undo would be spent on it and the text would still read "Cover".
  ASSERT_OK(text.Put(L"FormattedText", L"Cover"));
  const LONG alignment = text(L"FractionStackAlignment").Integer();
  ASSERT_OK(text.Put(L"FractionStackAlignment", alignment));
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(text(L"FormattedText").Text(), L"Lid");

  // Another alignment, by contrast, is an edit of its own, and one undo returns the value read at
  // the start.
  ASSERT_OK(text.Put(L"FractionStackAlignment", LONG{kAlignTextLower}));
  EXPECT_EQ(text(L"FractionStackAlignment").Integer(), kAlignTextLower);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(text(L"FractionStackAlignment").Integer(), alignment);
}

// A symbol to stand in a note's text lies on no plane of its own, and a note on the screen on none
// at all.
TEST_F(GeneralNotesTest, DefinitionsOffTheModelTakeNoPlane) {
  const Late top =
      Annotations()(L"CreateAnnotationPlaneDefinition", block_(L"Faces")(L"Item", LONG{2}));
  // The note is added for the sake of its plane: the property AnnotationPlane takes a made plane,
  // and one exists only once a note on the model has been added.
  ASSERT_OK(GeneralNotes()(L"Add",
                           GeneralNotes()(L"CreateDefinition", L"On top", false, LONG{96001}, top))
                .Result());
  const Late made = Document()(L"AnnotationPlanes")(L"Item", LONG{1});

  const Late symbol = GeneralNotes()(L"CreateSurfaceTextureSymbolDefinition");
  // Both ways of giving a plane are refused, by definition and by made plane, and the reads that
  // follow show that neither left anything behind.
  EXPECT_HR(symbol.Put(L"AnnotationPlaneDefinition", top), E_FAIL);
  EXPECT_HR(symbol.Put(L"AnnotationPlane", made), E_FAIL);
  EXPECT_EQ(symbol(L"AnnotationPlaneDefinition").Object(), nullptr);
  EXPECT_EQ(symbol(L"AnnotationPlane").Object(), nullptr);

  const Late screen = GeneralNotes()(L"CreateDefinition", L"Screen", true);
  EXPECT_HR(screen.Put(L"AnnotationPlane", made), E_FAIL);
  EXPECT_EQ(screen(L"AnnotationPlaneDefinition").Object(), nullptr);
  // A made note on the screen has no plane, and so no definition of one.
  const Late live = GeneralNotes()(L"Add", screen)(L"Definition");
  EXPECT_EQ(live(L"AnnotationPlane").Object(), nullptr);
  // The two properties differ on a made screen note: the plane reads as null, while the plane's
  // definition fails. In memory the definition reads as null instead, as seen above.
  EXPECT_HR(live(L"AnnotationPlaneDefinition").Result(), E_FAIL);
}

// A text coloured by its layer, or in the host's own colour, says so when read back, on the note
// and in memory alike, and the note's copy keeps it.
TEST_F(GeneralNotesTest, TheSourceOfATextsColourReadsBack) {
  const Late note = AddScreenNote(L"Tinted");
  const Late made = note(L"Definition")(L"Text");
  const Late described = GeneralNotes()(L"CreateDefinition", L"Tinted", true)(L"Text");
  for (const Late& text : {made, described}) {
    EXPECT_EQ(text(L"Color")(L"ColorSourceType").Integer(), kExplicitColorSource);
    // The explicit source comes last because the text starts with it. In this order each put
    // changes the source, so no reading can pass just because the value was there already.
    for (const LONG source : {kInheritedColorSource, kAutomaticColorSource, kExplicitColorSource}) {
      const Late color = text(L"Color");
      ASSERT_OK(color.Put(L"ColorSourceType", source));
      // The changed colour is put back on the text, and the check reads a fresh colour from the
      // text rather than the one in hand.
      ASSERT_OK(text.Put(L"Color", color));
      EXPECT_EQ(text(L"Color")(L"ColorSourceType").Integer(), source);
    }
  }
  // The loop left this text with an explicit colour, so the copy can have the inherited source
  // only from this put.
  const Late color = made(L"Color");
  ASSERT_OK(color.Put(L"ColorSourceType", LONG{kInheritedColorSource}));
  ASSERT_OK(made.Put(L"Color", color));
  EXPECT_EQ(note(L"Definition")(L"Copy")(L"Text")(L"Color")(L"ColorSourceType").Integer(),
            kInheritedColorSource);
}

TEST_F(GeneralNotesTest, TransientTextStartsFromItsDefaults) {
  const Late definition = GeneralNotes()(L"CreateDefinition", L"a", true);
  // With no position given, the definition takes 96001.
  EXPECT_EQ(definition(L"ScreenPosition").Integer(), 96001);
  const Late text = definition(L"Text");
  EXPECT_EQ(text(L"Type").Integer(), 0x5022700);
  EXPECT_EQ(text(L"HorizontalJustification").Integer(), 0x4E02);
  EXPECT_EQ(text(L"VerticalJustification").Integer(), 0x6402);
  EXPECT_EQ(text(L"FractionStackAlignment").Integer(), 0x6401);
  EXPECT_EQ(text(L"LineSpacingType").Integer(), 0x7201);
  EXPECT_DOUBLE_EQ(text(L"LineSpacing").Number(), 1.0);
  EXPECT_DOUBLE_EQ(text(L"TextFactor2").Number(), 1.0);
  // A line spacing must be above zero in memory too, where the refusal is E_INVALIDARG; the made
  // note above answered a negative one with E_FAIL.
  EXPECT_HR(text.Put(L"LineSpacing", 0.0), E_INVALIDARG);
  EXPECT_EQ(text(L"Parent").Object(), nullptr);
  // A screen position in memory is kept as it was given.
  ASSERT_OK(definition.Put(L"ScreenPosition", LONG{96005}));
  EXPECT_EQ(definition(L"ScreenPosition").Integer(), 96005);
}

// The box goes with the text of the definition, through the note and through copies.
TEST_F(GeneralNotesTest, BoxedStaysWithTheNoteAndItsCopies) {
  const Late definition = GeneralNotes()(L"CreateDefinition", L"Boxed", true);
  ASSERT_OK(definition.Put(L"Boxed", true));
  EXPECT_TRUE(definition(L"Copy")(L"Boxed").Flag());
  const Late note = GeneralNotes()(L"Add", definition);
  const Late live = note(L"Definition");
  EXPECT_TRUE(live(L"Boxed").Flag());
  // The copy is taken while the box is on. It keeps that after the live definition drops the box,
  // so putting the copy on the note brings the box back.
  const Late copy = live(L"Copy");
  EXPECT_TRUE(copy(L"Boxed").Flag());
  ASSERT_OK(live.Put(L"Boxed", false));
  EXPECT_FALSE(live(L"Boxed").Flag());
  ASSERT_OK(note.Put(L"Definition", copy));
  EXPECT_TRUE(note(L"Definition")(L"Boxed").Flag());
}

TEST_F(GeneralNotesTest, RedefinitionWritesTheNoteAndGivesANewDefinition) {
  const Late note = AddScreenNote(L"Old");
  const Late before = note(L"Definition");
  const Late definition = GeneralNotes()(L"CreateDefinition", L"New", true, LONG{96004});
  ASSERT_OK(note.Put(L"Definition", definition));
  const Late after = note(L"Definition");
  // Redefinition replaces the definition object, unlike a put on one of its properties. Code that
  // holds the earlier object must read the note's definition again.
  EXPECT_NE(after.Object(), before.Object());
  EXPECT_EQ(after(L"Text")(L"FormattedText").Text(), L"New");
  EXPECT_EQ(after(L"ScreenPosition").Integer(), 96004);
  // The note is rewritten in place: none is added, and one undo restores the old text.
  EXPECT_EQ(GeneralNotes()(L"Count").Integer(), 1);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(note(L"Definition")(L"Text")(L"FormattedText").Text(), L"Old");
}

TEST_F(GeneralNotesTest, AScreenNoteHasNoIntentOfItsOwn) {
  const Late definition = GeneralNotes()(L"CreateDefinition", L"a", true);
  const Late note = GeneralNotes()(L"Add", definition);
  EXPECT_EQ(note(L"Definition")(L"Intent").Object(), nullptr);
  // With neither a plane nor an intent there is nothing to move the note onto.
  EXPECT_HR(note(L"Definition")(L"SetModelNote", Late(static_cast<IDispatch*>(nullptr))).Result(),
            E_INVALIDARG);
}

// A screen note moved onto the model lies on the plane and is attached where the intent says.
TEST_F(GeneralNotesTest, AScreenNoteMovesOntoTheModelAtAnIntent) {
  const Late note = AddScreenNote(L"On top");
  const Late top = block_(L"Faces")(L"Item", LONG{2});
  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", top);
  const Late definition = note(L"Definition");
  // The intent is required of a note that is made.
  EXPECT_HR(definition(L"SetModelNote", plane).Result(), E_INVALIDARG);
  // A bare face is not taken for an intent; it has to go through CreateGeometryIntent first. After
  // both refusals the note is still on the screen.
  EXPECT_HR(definition(L"SetModelNote", plane, top).Result(), E_INVALIDARG);
  EXPECT_TRUE(definition(L"IsScreenNote").Flag());

  const Late intent = Document()(L"CreateGeometryIntent", top);
  ASSERT_OK(definition(L"SetModelNote", plane, intent).Result());
  EXPECT_FALSE(definition(L"IsScreenNote").Flag());
  // The plane was only a definition until now. Moving the note made one annotation plane of it in
  // the document.
  EXPECT_EQ(Document()(L"AnnotationPlanes")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(definition(L"Intent")(L"Geometry").Object(), top.Object()));
  // The text begins at the anchor, inside the face.
  const auto* symbol = NodeOf<DUx3DSymbol>(note.Object());
  EXPECT_THAT(symbol->GetLandingPoint(), IsPoint(2, 2, 4));
  EXPECT_EQ(symbol->GetAnchors().size(), 1u);

  // Again, with a position of its own; the new anchor replaces the old.
  const CComVariant at(Late(host_.p)(L"Point", 1.0, 3.0, 4.0).Object());
  ASSERT_OK(definition(L"SetModelNote", plane, intent).Result());
  ASSERT_OK(definition(L"SetModelNote", plane, intent, at).Result());
  EXPECT_THAT(symbol->GetLandingPoint(), IsPoint(1, 3, 4));
  EXPECT_EQ(symbol->GetAnchors().size(), 1u);
  // On an edge, at the place that the intent names.
  const Late edge = top(L"Edges")(L"Item", LONG{1});
  ASSERT_OK(
      definition(L"SetModelNote", plane, Document()(L"CreateGeometryIntent", edge, 0.25)).Result());
  // A quarter of the way along the edge comes to x = 1, at y = 0 and the height of the top face.
  EXPECT_DOUBLE_EQ(definition(L"Intent")(L"Intent").Number(), 0.25);
  EXPECT_THAT(symbol->GetLandingPoint(), IsPoint(1, 0, 4));
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_THAT(symbol->GetLandingPoint(), IsPoint(1, 3, 4));
  // The undo restores the intent along with the position, so it names the face again and not the
  // edge.
  EXPECT_TRUE(IsSameObject(definition(L"Intent")(L"Geometry").Object(), top.Object()));

  // Four calls of SetModelNote succeeded and one is already undone, which leaves three. Each is
  // one edit, even the second, which repeated the first call's arguments. The last undo also takes
  // away the annotation plane, because it was made within the first of these edits.
  for (int edit = 0; edit < 3; ++edit) {
    ASSERT_OK(Document()(L"Undo").Result());
  }
  EXPECT_TRUE(definition(L"IsScreenNote").Flag());
  EXPECT_EQ(symbol->GetAnchors().size(), 0u);
  EXPECT_EQ(Document()(L"AnnotationPlanes")(L"Count").Integer(), 0);
}

}  // namespace

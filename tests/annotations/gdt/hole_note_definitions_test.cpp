// The definitions of hole and thread notes: which kind an intent makes, what a definition in
// memory keeps, the tolerances of both kinds, and what the text service takes back.

#include "annotations/gdt/hole_note_fixture.h"
#include "idl/features/placed/hole.h"
#include "idl/parameters/object_types.h"
#include "support/refusals.h"

namespace {

// Uses HoleNoteTest unchanged; the derived name gives these tests a suite of their own. Every
// TEST_F runs on a fresh fixture, so a hole tapped or resized in one test does not reach the next.
class HoleNoteDefinitionsTest : public HoleNoteTest {};

// A tapped hole is a hole to its note, on its wall as on its edges; only a thread feature's
// faces bear thread notes.
TEST_F(HoleNoteDefinitionsTest, ATappedHolesFacesMakeHoleNotes) {
  TapHole();
  // The casts give the braced list one element type, so that a face and an edge can go through the
  // same checks.
  for (const MIxENTITY& entity : {MIxENTITY(Wall()), MIxENTITY(TopEdge())}) {
    const Late definition = Definition(entity);
    ASSERT_OK(definition.Result());
    EXPECT_TRUE(definition(L"IsHoleNote").Flag());
    // The definition in memory holds markup that names the thread property; the designation
    // itself, M10x1.5, is printed once the note is added.
    EXPECT_NE(definition(L"Text").Text().find(L"kThreadDesignationHoleProperty"),
              std::wstring::npos);
    const Late note = Notes()(L"Add", definition);
    ASSERT_OK(note.Result());
    EXPECT_EQ(note(L"Definition")(L"AnnotationText")(L"PlainText").Text(), L"M10x1.5 THRU");
    EXPECT_TRUE(note(L"Definition")(L"IsHoleNote").Flag());
  }
  const Late holeCopy = Notes()(L"Item", LONG{1})(L"Definition")(L"Copy");
  ASSERT_OK(holeCopy.Result());
  EXPECT_TRUE(holeCopy(L"IsHoleNote").Flag());
  VARIANT_BOOL custom = VARIANT_FALSE;
  // Called early bound to see the exact code: S_FALSE is a success, so a check for mere success
  // would not tell a hole note's answer from a thread note's S_OK.
  EXPECT_HR(Notes()(L"Item", LONG{1})(L"Definition")
                .As<ModelHoleThreadNoteDefinition>()
                ->get_UseCustomDesignation(&custom),
            S_FALSE);
}

TEST_F(HoleNoteDefinitionsTest, ANoteNeedsACutHole) {
  // An intent on the block's plain top face still makes a definition. The refusal comes later,
  // when the kind or the text is read or the note is added, and the failed Add leaves the count at
  // 0.
  const Late top = Definition(FaceOf(block_, {0, 0, 2}, {0, 0, 1}));
  ASSERT_OK(top.Result());
  EXPECT_HR(top(L"IsHoleNote").Result(), E_FAIL);
  EXPECT_HR(top(L"Text").Result(), E_FAIL);
  // Unlike the kind and the text, this flag can be read without a hole and is simply false.
  EXPECT_FALSE(top(L"ShowRightHanded").Flag());
  EXPECT_HR(Notes()(L"Add", top).Result(), E_FAIL);
  EXPECT_EQ(Notes()(L"Count").Integer(), 0);

  // A hole that its body no longer has is not cut: its note fails.
  const Late note = AddNote(Wall());
  ASSERT_OK(note.Result());
  // Lengths print in centimetres, so the hole of 1.00 grows to 4.00 here. The edit itself
  // succeeds; what fails is reading the note's text, and the undo brings that back.
  ASSERT_OK(hole_(L"HoleDiameter").Put(L"Expression", L"40 mm"));
  EXPECT_HR(note(L"Definition")(L"AnnotationText")(L"PlainText").Result(), E_FAIL);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(note(L"Definition")(L"AnnotationText")(L"PlainText").Text(), L"1.00 THRU");
}

TEST_F(HoleNoteDefinitionsTest, AnEdgeOfTheHoleMakesItsNoteAndItsTextTakesPrecisions) {
  const Late note = AddNote(TopEdge());
  ASSERT_OK(note.Result());
  const Late made = note(L"Definition");
  // Mixes both ways of naming a property: an escaped placeholder, &lt;QTYNOTE&gt;, and
  // HoleProperty tags with an optional precision.
  ASSERT_OK(made.Put(L"Text",
                     L"&lt;QTYNOTE&gt;<HoleProperty HolePropertyID="
                     L"'kHoleDiameterHoleProperty' Precision='3'></HoleProperty> &amp; "
                     L"<HoleProperty HolePropertyID='kDrillPointHoleProperty'>"
                     L"</HoleProperty>DEEP"));
  // The quantity and the drill point print nothing for this hole, and Precision='3' turns 1.00
  // into 1.000, which leaves "1.000 & DEEP".
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"1.000 & DEEP");
  // The text read back is not the string that was put: the quantity placeholder returns as a
  // QuantityNote tag, while the hole property tags and the escaped ampersand return as given.
  EXPECT_EQ(made(L"Text").Text(),
            L"<QuantityNote/><HoleProperty HolePropertyID='kHoleDiameterHoleProperty' "
            L"Precision='3'></HoleProperty> &amp; <HoleProperty HolePropertyID="
            L"'kDrillPointHoleProperty'></HoleProperty>DEEP");
  // The precision in the text is that of the value; the tolerance keeps its own, still 2.
  EXPECT_EQ(made(L"TolerancePrecision", LONG{kHoleDiameterHoleProperty}).Integer(), 2);
  EXPECT_FALSE(made(L"ShowTolerance", LONG{kHoleDiameterHoleProperty}).Flag());

  // Markup that the host does not know is refused, and the note stays as it was.
  const auto put = [&](const wchar_t* text) {
    // Returns a call to be made later, so that ExpectRefusals can run it and look at the error.
    // The text pointer is captured by value because put's parameter is gone by then; made outlives
    // the calls and is held by reference.
    return [&made, text] { return made.Assign(L"Text", text); };
  };
  // The cases fail on different rules: an unknown tag, an unknown property name, a value that is
  // not a number, an attribute that an angle does not take, and a bare ampersand. The middle three
  // share the tag's form, so the message is compared as well as the code.
  ExpectRefusals({
      {"markup of another kind", put(L"<Bold>1</Bold>"), E_INVALIDARG,
       L"Text is of the wrong kind (a text of no markup but hole property tags)"},
      {"a property of no name",
       put(L"<HoleProperty HolePropertyID='kNoSuchProperty'></HoleProperty>"), E_INVALIDARG,
       L"Text is of the wrong kind (a text of known hole properties)"},
      {"a precision that is no number",
       put(L"<HoleProperty HolePropertyID='kHoleDiameterHoleProperty' Precision='x'>"
           L"</HoleProperty>"),
       E_INVALIDARG, L"Text is of the wrong kind (a text of attributes that its properties take)"},
      {"a precision of an angle's alternate",
       put(L"<HoleProperty HolePropertyID='kCSinkAngleHoleProperty' AlternatePrecision='1'>"
           L"</HoleProperty>"),
       E_INVALIDARG, L"Text is of the wrong kind (a text of attributes that its properties take)"},
      {"an entity of no name", put(L"a & b"), E_INVALIDARG,
       L"Text is of the wrong kind (a text whose '&' begins a known entity)"},
  });
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"1.000 & DEEP");
  // The default format brings THRU back, but the precision of 3 that came with the text stays:
  // 1.000 and not 1.00.
  ASSERT_OK(made.Put(L"UseDefaultFormat", true));
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"1.000 THRU");
}

// An empty text is the note's text by either road: it prints nothing until the note takes its
// default format again.
TEST_F(HoleNoteDefinitionsTest, AnEmptyTextPrintsNothingByEitherRoad) {
  const Late definition = Definition(Wall());
  // The first road sets the text before the note exists, so Add must carry an empty string over as
  // a choice and not take it for a text never given.
  ASSERT_OK(definition.Put(L"Text", L""));
  const Late added = Notes()(L"Add", definition);
  ASSERT_OK(added.Result());
  const Late made = AddNote(TopEdge());
  ASSERT_OK(made.Result());
  // The second road empties the text of a note that already prints.
  ASSERT_OK(made(L"Definition").Put(L"Text", L""));
  for (const Late& note : {added, made}) {
    const Late read = note(L"Definition");
    EXPECT_EQ(read(L"Text").Text(), L"");
    // This flag is what tells an empty text from the default one; while it is false the note
    // prints nothing.
    EXPECT_FALSE(read(L"UseDefaultFormat").Flag());
    EXPECT_EQ(read(L"AnnotationText")(L"PlainText").Text(), L"");
    ASSERT_OK(read.Put(L"UseDefaultFormat", true));
    EXPECT_EQ(read(L"AnnotationText")(L"PlainText").Text(), L"1.00 THRU");
  }
}

// The thread pitch's placeholder holds the letters of the depth's; only the whole one counts.
TEST_F(HoleNoteDefinitionsTest, APropertyIsInTheFormatOnlyByItsWholePlaceholder) {
  TapHole();
  const Late definition = Definition(Wall());
  ASSERT_OK(definition.Put(L"IsHoleNote", true));
  const Late made = Notes()(L"Add", definition)(L"Definition");
  // The pitch prints as 1.5 and the diameter as 1.00. The format now names these two properties
  // and no depth.
  ASSERT_OK(made.Put(L"Text", L"&lt;THDPT&gt; &lt;HDIA&gt;"));
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"1.5 1.00");
  // A tolerance can be asked for only where the format has its property. A plain search for the
  // depth's letters would find them inside THDPT and wrongly let this call through.
  EXPECT_HR(made(L"Tolerance", LONG{kHoleDepthHoleProperty}).Result(), E_INVALIDARG);
  EXPECT_OK(made(L"Tolerance", LONG{kHoleDiameterHoleProperty}).Result());
  EXPECT_HR(made(L"Tolerance", LONG{0x12F0E}).Result(), E_INVALIDARG);
}

TEST_F(HoleNoteDefinitionsTest, TolerancesOfBothKindsOfDefinition) {
  // One definition stays in memory and the other belongs to an added note, on the same wall. The
  // test sets them side by side because the same calls get different answers from them.
  const Late transient = Definition(Wall());
  const Late note = AddNote(Wall());
  // Switched off before the note's own tolerance is edited; the copy at the end must carry the
  // flag as false.
  ASSERT_OK(note(L"Definition").Put(L"UsePartTolerance", false));
  const Late live = note(L"Definition")(L"Tolerance", LONG{kHoleDiameterHoleProperty});
  const Late memory = transient(L"Tolerance", LONG{kHoleDiameterHoleProperty});
  EXPECT_EQ(live(L"Type").Integer(), kToleranceObject);
  EXPECT_TRUE(IsSameObject(memory(L"Parent").Object(), transient.Object()));

  // A new tolerance in memory reads the style's defaults, made on first use.
  EXPECT_EQ(transient(L"TolerancePrecision", LONG{kHoleDiameterHoleProperty}).Integer(), 2);
  // The property takes an index besides its value, so it is set through the early-bound interface
  // rather than by a name and one value.
  ASSERT_OK(transient.As<ModelHoleThreadNoteDefinition>()->put_TolerancePrecision(
      kHoleDiameterHoleProperty, 4));
  EXPECT_EQ(transient(L"TolerancePrecision", LONG{kHoleDiameterHoleProperty}).Integer(), 4);
  EXPECT_FALSE(transient(L"ShowTolerance", LONG{kHoleDiameterHoleProperty}).Flag());

  // The tolerance in memory takes a deviation through SetToLimits, while the made note's refuses
  // the same arguments on the next call.
  EXPECT_OK(memory(L"SetToLimits", LONG{kDeviationTolerance}, 0.02, -0.01).Result());
  EXPECT_EQ(memory(L"ToleranceType").Integer(), kDeviationTolerance);
  EXPECT_HR(live(L"SetToLimits", LONG{kDeviationTolerance}, 0.02, -0.01).Result(), E_INVALIDARG);
  // A symmetric type does not fit two limits. The refused call changes nothing, so the type is
  // still the deviation set above.
  EXPECT_HR(memory(L"SetToLimits", LONG{kSymmetricTolerance}, 0.02, -0.01).Result(), E_INVALIDARG);
  EXPECT_EQ(memory(L"ToleranceType").Integer(), kDeviationTolerance);

  // A side given as text keeps its text in memory, and its copy too.
  ASSERT_OK(memory(L"SetToSymmetric", L"0.1").Result());
  EXPECT_EQ(memory(L"ToleranceType").Integer(), kSymmetricTolerance);
  // In memory "0.1" is kept as text and not worked out, so the type can be read but the number
  // cannot. The copy answers with the same error, which shows that it took the text along.
  EXPECT_HR(memory(L"Upper").Result(), E_UNEXPECTED);
  const Late copy = transient(L"Copy");
  EXPECT_HR(copy(L"Tolerance", LONG{kHoleDiameterHoleProperty})(L"Upper").Result(), E_UNEXPECTED);
  EXPECT_EQ(copy(L"TolerancePrecision", LONG{kHoleDiameterHoleProperty}).Integer(), 4);
  // Going to another type drops the text, and the upper side is a plain number again, 0.
  ASSERT_OK(memory(L"SetToMax").Result());
  EXPECT_DOUBLE_EQ(memory(L"Upper").Number(), 0);

  // A made note reads a text as a number, and refuses one that is none.
  ASSERT_OK(live(L"SetToLimitsStacked", L"0.03", -0.02).Result());
  EXPECT_DOUBLE_EQ(live(L"Upper").Number(), 0.03);
  // Text that is no number and empty text are refused with different codes. Neither call touches
  // the limits set before: the lower one is still -0.02.
  EXPECT_HR(live(L"SetToSymmetric", L"wide").Result(), E_FAIL);
  EXPECT_HR(live(L"SetToSymmetric", L"").Result(), E_INVALIDARG);
  EXPECT_DOUBLE_EQ(live(L"Lower").Number(), -0.02);
  // The limits are added to the diameter of 1.00: 1.00 + 0.03 gives 1.03, and 1.00 - 0.02 gives
  // 0.98.
  EXPECT_EQ(note(L"Definition")(L"AnnotationText")(L"PlainText").Text(), L"1.03/0.98 THRU");
  // A hole note's tolerance has no fit, so the members for the hole's and the shaft's side answer
  // E_NOTIMPL, as SetToFits does below.
  for (const wchar_t* member : {L"HoleTolerance", L"ShaftTolerance"}) {
    EXPECT_HR(live(member).Result(), E_NOTIMPL);
  }
  EXPECT_HR(live(L"SetToType31245").Result(), E_NOTIMPL);
  EXPECT_HR(live(L"SetToFits", LONG{kFitsStackedTolerance}, L"H7", L"g6").Result(), E_NOTIMPL);

  // The copy of the made note's definition carries the tolerance that a client asked for.
  const Late madeCopy = note(L"Definition")(L"Copy");
  ASSERT_OK(madeCopy.Result());
  const Late copied = madeCopy(L"Tolerance", LONG{kHoleDiameterHoleProperty});
  EXPECT_EQ(copied(L"ToleranceType").Integer(), kLimitsStackedTolerance);
  EXPECT_DOUBLE_EQ(copied(L"Upper").Number(), 0.03);
  EXPECT_FALSE(madeCopy(L"UsePartTolerance").Flag());
}

TEST_F(HoleNoteDefinitionsTest, ADefinitionInMemoryKeepsItsValues) {
  const Late definition = Definition(Wall());
  EXPECT_TRUE(definition(L"UseDefaultFormat").Flag());
  const std::wstring text = definition(L"Text").Text();
  // Leaving the default format changes no text by itself: the default one stays until another is
  // put.
  ASSERT_OK(definition.Put(L"UseDefaultFormat", false));
  EXPECT_EQ(definition(L"Text").Text(), text);
  ASSERT_OK(definition.Put(L"Text", L"&lt;HDIA&gt; DRILL"));
  EXPECT_EQ(definition(L"Text").Text(), L"&lt;HDIA&gt; DRILL");

  ASSERT_OK(definition.Put(L"LeaderPoint", P(1, 1, 2)));
  // Until a text position is given, it follows the leader point: the leader at (1, 1, 2) puts the
  // text at x = 1.
  EXPECT_DOUBLE_EQ(definition(L"TextPosition")(L"X").Number(), 1);
  ASSERT_OK(definition.Put(L"TextPosition", P(5, 5, 2)));
  ASSERT_OK(definition.Put(L"LeaderPoint", P(2, 2, 2)));
  // Once given, the text position stands by itself, so moving the leader to x = 2 leaves it at 5.
  EXPECT_DOUBLE_EQ(definition(L"TextPosition")(L"X").Number(), 5);
  // Objects that are no points.
  const auto early = definition.As<ModelHoleThreadNoteDefinition>();
  // The cast hands the early-bound setters a live COM object of another kind, which their
  // signatures would not take otherwise. They refuse it with different codes, E_FAIL for the
  // leader and E_INVALIDARG for the text, and the leader answers null with E_INVALIDARG.
  auto* notAPoint = reinterpret_cast<Point*>(definition.Object().p);
  EXPECT_HR(early->put_LeaderPoint(notAPoint), E_FAIL);
  EXPECT_HR(early->put_TextPosition(notAPoint), E_INVALIDARG);
  EXPECT_HR(early->put_LeaderPoint(nullptr), E_INVALIDARG);

  const Late note = Notes()(L"Add", definition);
  ASSERT_OK(note.Result());
  const Late made = note(L"Definition");
  // What was set in memory arrives with the note: the placeholder becomes 1.00, and both points
  // keep the places last given to them.
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"1.00 DRILL");
  EXPECT_DOUBLE_EQ(made(L"TextPosition")(L"X").Number(), 5);
  EXPECT_DOUBLE_EQ(made(L"LeaderPoint")(L"Y").Number(), 2);
  EXPECT_FALSE(made(L"UseDefaultFormat").Flag());
  ASSERT_OK(made.Put(L"ArrowheadType", LONG{0x11913}));
  EXPECT_EQ(made(L"ArrowheadType").Integer(), 0x11913);
  ASSERT_OK(made.Put(L"LeaderPoint", P(3, 3, 2)));
  EXPECT_DOUBLE_EQ(made(L"LeaderPoint")(L"X").Number(), 3);

  // Its plane lies across the hole's axis.
  EXPECT_TRUE(made(L"IsPlaneApplicable", made(L"AnnotationPlane")).Flag());
  // Asked of the definition in memory, the same question about the same plane is not answered.
  EXPECT_HR(definition(L"IsPlaneApplicable", made(L"AnnotationPlane")).Result(), E_NOTIMPL);

  // Made again from its own definition, the note stays what it is.
  ASSERT_OK(note.Put(L"Definition", made));
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"1.00 DRILL");
  EXPECT_EQ(made(L"ArrowheadType").Integer(), 0x11913);
  EXPECT_EQ(Notes()(L"Count").Integer(), 1);
}

}  // namespace

#include "annotations/gdt/hole_notes_scene.h"
#include "dsgmodel/topology_sets.h"

namespace {

// A thread feature marks the side of a cylinder: its note reads the thread; no hole note is made
// there.
TEST_F(HoleNoteDefinitionsTest, AThreadFeatureBearsAThreadNote) {
  const MIxFACE side = AddThreadedCylinder(part_);
  const Late definition = Notes()(L"CreateDefinition", Intent(side), TopPlane(), P(0, 0, 7));
  // No one sets the kind here: it follows from the face of the intent, which a thread feature
  // marks.
  EXPECT_FALSE(definition(L"IsHoleNote").Flag());
  // Members that belong to hole notes are refused on a thread note, with E_FAIL for the text and
  // the tap drill and E_NOTIMPL for tolerances. A caller must look at IsHoleNote first.
  EXPECT_HR(definition(L"Text").Result(), E_FAIL);
  EXPECT_HR(definition(L"ShowTapDrill").Result(), E_FAIL);
  EXPECT_HR(definition(L"Tolerance", LONG{kHoleDiameterHoleProperty}).Result(), E_NOTIMPL);
  EXPECT_FALSE(definition(L"UseCustomDesignation").Flag());
  EXPECT_EQ(definition(L"ArrowheadType").Integer(), 0x11901);
  const Late note = Notes()(L"Add", definition);
  ASSERT_OK(note.Result());
  const Late made = note(L"Definition");
  EXPECT_FALSE(made(L"IsHoleNote").Flag());
  // The thread's designation stands alone, without the THRU that a tapped hole's note adds.
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"M10x1.5");
  EXPECT_EQ(note(L"Faces")(L"Count").Integer(), 1);
  EXPECT_HR(made(L"Text").Result(), E_FAIL);
  EXPECT_HR(made(L"Tolerance", LONG{kHoleDiameterHoleProperty}).Result(), E_NOTIMPL);
  // A made note cannot change its kind, though a definition in memory can, as the end of this test
  // shows.
  EXPECT_HR(made.Put(L"IsHoleNote", true), E_NOTIMPL);
  ASSERT_OK(made.Put(L"UseCustomDesignation", true));
  EXPECT_TRUE(made(L"UseCustomDesignation").Flag());
  // A thread note copies without the flags of hole notes.
  const Late copy = made(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_TRUE(copy(L"UseCustomDesignation").Flag());
  // The copy is good for a second note on the same face, which makes the count 2.
  EXPECT_EQ(Notes()(L"Add", copy)(L"Type").Integer(), kModelHoleThreadNoteObject);
  EXPECT_EQ(Notes()(L"Count").Integer(), 2);
  // The kind is accepted in memory without a look at the face; Add then fails, since there is no
  // hole to describe.
  ASSERT_OK(definition.Put(L"IsHoleNote", true));
  EXPECT_HR(Notes()(L"Add", definition).Result(), E_FAIL);
}

}  // namespace

namespace {

// The precisions and tolerances of a made note: each setter prints at once, the text gives them
// back as they are, and a drill point's angle takes none of the diameter's tolerance.
TEST_F(HoleNoteDefinitionsTest, AMadeNotesPropertiesPrintAtOnce) {
  const Late made = AddNote(Wall())(L"Definition");
  const auto early = made.As<ModelHoleThreadNoteDefinition>();
  // The note must stop using the part's tolerance for its own ±0.05 to be the one in play.
  ASSERT_OK(made.Put(L"UsePartTolerance", false));
  ASSERT_OK(made(L"Tolerance", LONG{kHoleDiameterHoleProperty})(L"SetToSymmetric", 0.05).Result());
  ASSERT_OK(early->put_TolerancePrecision(kHoleDiameterHoleProperty, 3));
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"1.00 \u00B10.050 THRU");
  const std::wstring text = made(L"Text").Text();
  // The text goes back exactly as it was read, so a client can read, edit and put it without
  // losing a property's settings.
  ASSERT_OK(made.Put(L"Text", text.c_str()));
  EXPECT_EQ(made(L"Text").Text(), text);
  // Hiding the tolerance leaves the value alone in print, 1.00; the setter is early bound because
  // the property takes an index.
  ASSERT_OK(early->put_ShowTolerance(kHoleDiameterHoleProperty, VARIANT_FALSE));
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"1.00 THRU");
  ASSERT_OK(early->put_ShowTolerance(kHoleDiameterHoleProperty, VARIANT_TRUE));

  const Late points = Late(host_.p)(L"NewCollection");
  ASSERT_OK(
      points(L"Add", sketch_(L"SketchPoints")(L"Add", Late(host_)(L"Point2d", 3.0, 1.5))).Result());
  // A blind hole with an angled point is needed here, because a through hole has no drill point to
  // print.
  const Late blind = Holes()(L"AddDistanceHole1", points, L"4 mm", L"1 cm",
                             LONG{kDefaultExtentDirection}, LONG{kAngledDrillPoint}, L"118 deg");
  ASSERT_OK(blind.Result());
  const Late pointed =
      Notes()(L"Add", Notes()(L"CreateDefinition",
                              Part()(L"CreateGeometryIntent", blind(L"Faces")(L"Item", LONG{1})),
                              TopPlane(), P(3, 2.5, 2)))(L"Definition");
  ASSERT_OK(pointed.Put(L"Text", L"&lt;HDIA&gt; &lt;DPOINT&gt;"));
  ASSERT_OK(pointed.Put(L"UsePartTolerance", false));
  ASSERT_OK(
      pointed(L"Tolerance", LONG{kHoleDiameterHoleProperty})(L"SetToSymmetric", 0.05).Result());
  // The diameter of 4 mm prints as 0.40 with its ±0.05 at the default two places. The angle stands
  // as 118.00° with no tolerance after it, though both properties are in one text.
  EXPECT_EQ(pointed(L"AnnotationText")(L"PlainText").Text(), L"0.40 \u00B10.05 118.00\u00B0");
}

}  // namespace

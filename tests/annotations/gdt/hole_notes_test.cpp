// Hole and thread notes as clients see them: made on a hole's wall or edge, printed from the hole
// as it is now, their texts with tagged properties, precisions and tolerances.

#include "annomodel/annotations.h"
#include "annotations/gdt/hole_note_fixture.h"
#include "apikit/reference_key.h"

namespace {

constexpr wchar_t kDiameterTag[] = L"<HoleProperty HolePropertyID='kHoleDiameterHoleProperty'>";
// The client's form of the default format of a plain through hole, as it reads while the diameter
// has no attributes to show.
constexpr wchar_t kPlainText[] =
    L"<HoleProperty HolePropertyID='kHoleDiameterHoleProperty'></HoleProperty> THRU";

class HoleNotesTest : public HoleNoteTest {};

// One note is followed from its definition through printing, tolerance, text, undo and deletion.
// The steps build on each other, so the expected texts depend on their order.
TEST_F(HoleNotesTest, TheClientsRoadFromANoteToItsTolerance) {
  const Late definition = Definition(Wall());
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kModelHoleThreadNoteDefinitionObject);
  EXPECT_TRUE(definition(L"IsHoleNote").Flag());
  const Late note = Notes()(L"Add", definition);
  ASSERT_OK(note.Result());
  EXPECT_EQ(note(L"Type").Integer(), kModelHoleThreadNoteObject);
  EXPECT_EQ(Notes()(L"Count").Integer(), 1);
  EXPECT_EQ(Notes()(L"Type").Integer(), kModelHoleThreadNotesObject);
  // Items are counted from 1.
  EXPECT_TRUE(IsSameObject(Notes()(L"Item", LONG{1}).Object(), note.Object()));
  const Late made = note(L"Definition");
  // The note hands out the same definition object each time, so made can be held and used for the
  // rest of the test.
  EXPECT_TRUE(IsSameObject(note(L"Definition").Object(), made.Object()));
  EXPECT_EQ(made(L"Text").Text(), kPlainText);
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"1.00 THRU");
  EXPECT_EQ(note(L"Faces")(L"Count").Integer(), 1);
  EXPECT_TRUE(made(L"UsePartTolerance").Flag());
  EXPECT_TRUE(made(L"UseDefaultFormat").Flag());

  // The text is not stored but printed from the hole on each read: 8 mm gives 0.80 without any
  // call to update the note.
  ASSERT_OK(hole_(L"HoleDiameter").Put(L"Expression", L"8 mm"));
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"0.80 THRU");

  // The note stops using the part's tolerance before it is given one of its own.
  ASSERT_OK(made.Put(L"UsePartTolerance", false));
  const Late tolerance = made(L"Tolerance", LONG{kHoleDiameterHoleProperty});
  ASSERT_OK(tolerance(L"SetToSymmetric", 0.05).Result());
  EXPECT_TRUE(IsSameObject(made(L"Tolerance", LONG{kHoleDiameterHoleProperty}).Object(),
                           tolerance.Object()));
  EXPECT_EQ(tolerance(L"ToleranceType").Integer(), kSymmetricTolerance);
  // A symmetric tolerance reports its lower value as positive, the same 0.05 that was set.
  EXPECT_DOUBLE_EQ(tolerance(L"Lower").Number(), 0.05);
  const std::wstring text = made(L"Text").Text();
  // The default text now carries attributes on its diameter tag, so it no longer equals
  // kPlainText.
  EXPECT_NE(text.find(L"ToleranceType='kSymmetricTolerance' UpperTolerance='0.050000' "
                      L"LowerTolerance='0.050000'"),
            std::wstring::npos)
      << text;
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"0.80 \u00B10.05 THRU");
  // The text of this through hole has a diameter but no depth, and asking for a tolerance on the
  // depth is refused.
  EXPECT_HR(made(L"Tolerance", LONG{kHoleDepthHoleProperty}).Result(), E_INVALIDARG);

  // Writing back the very text that was read changes neither the text nor the print, yet it counts
  // as a text of the client's own and ends the default format.
  ASSERT_OK(made.Put(L"Text", text.c_str()));
  EXPECT_EQ(made(L"Text").Text(), text);
  EXPECT_FALSE(made(L"UseDefaultFormat").Flag());
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"0.80 \u00B10.05 THRU");

  // Takes back only the writing of the text. The tolerance was set in an earlier step and stays,
  // as the last print of this test shows.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_TRUE(made(L"UseDefaultFormat").Flag());
  ASSERT_OK(note(L"Delete").Result());
  EXPECT_EQ(Notes()(L"Count").Integer(), 0);
  // The definition object outlives its note: it fails while the note is deleted and works again,
  // through the same pointer, once the deletion is undone.
  EXPECT_HR(made(L"Text").Result(), E_FAIL);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"0.80 \u00B10.05 THRU");
}

}  // namespace

namespace {

// Seen through an occurrence, a note is the same note, and its faces are the occurrence's.
TEST_F(HoleNotesTest, ANoteSeenThroughAnOccurrence) {
  const Late note = AddNote(Wall());
  ASSERT_OK(note.Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 1, 0, 0);
  const Late proxy{part_.Wrap<IDispatch>(NodeOf<DUx3DAnnotation>(note.Object()), occurrence)};
  // The proxy has a type number of its own, 0x70 above that of the native note.
  EXPECT_EQ(proxy(L"Type").Integer(), kModelHoleThreadNoteObject + 0x70);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), note.Object()));
  // A definition reached through the proxy names the proxy as its parent, so a client going up
  // from it stays in the assembly.
  EXPECT_TRUE(IsSameObject(proxy(L"Definition")(L"ParentAnnotation").Object(), proxy.Object()));
  const Late face = proxy(L"Faces")(L"Item", LONG{1});
  ASSERT_OK(face.Result());
  // The face must be a proxy as well; one from the part itself would not say which occurrence it
  // is seen in.
  const CComQIPtr<IKxGeometryProxy> faceProxy(face.Object());
  ASSERT_TRUE(faceProxy);
  CComPtr<IKxComponentOccurrence> seenIn;
  ASSERT_OK(faceProxy->get_ContainingOccurrence(&seenIn));
  EXPECT_TRUE(IsSameObject(seenIn, occurrence));
  EXPECT_EQ(proxy(L"Definition")(L"AnnotationText")(L"PlainText").Text(), L"1.00 THRU");
}

}  // namespace

namespace {

// The block of the client's road, extruded by a parameter, with a hole through it.
class HoleNotesOnAnExtrusionTest : public PartTest {
 protected:
  Late Part() const { return Late(part_.Script()); }
};

// Here the block depends on a parameter, so the note can be checked both when the hole changes and
// when the body moves away from the hole. Each change is undone before the next, so both start
// from the 1.00 print.
TEST_F(HoleNotesOnAnExtrusionTest, ANoteFollowsTheHoleAndTheExtrusion) {
  ASSERT_OK(Part()(L"UnitsOfMeasure").Put(L"LengthUnits", kCentimeterUnit));
  const Late height =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Height", L"2 cm", L"cm");
  const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  ASSERT_OK(sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Transient<Point2d>(ZmGePoint2d(0, 0)),
                                   Transient<Point2d>(ZmGePoint2d(4, 3)))
                .Result());
  const Late features = Part()(L"PartFeatures");
  // The distance is given by the parameter's name, so a later change of Height changes the
  // extrusion too.
  ASSERT_OK(features(L"ExtrudeFeatures")(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"),
                                         L"Height", LONG{0x5201}, LONG{0x5005})
                .Result());
  // This sketch is put at z = 2 by a fixed translation and has no tie to Height.
  const Late top{
      part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 2})))};
  const Late points = Late(host_.p)(L"NewCollection");
  ASSERT_OK(
      points(L"Add", top(L"SketchPoints")(L"Add", Late(host_)(L"Point2d", 2.0, 1.5))).Result());
  const Late hole = features(L"HoleFeatures")(L"AddThroughAllHole1", points, L"10 mm",
                                              LONG{kDefaultExtentDirection});
  ASSERT_OK(hole.Result());
  // A plain through hole has its wall as its only face, so the first item is the wall.
  const Late wall = hole(L"Faces")(L"Item", LONG{1});
  const Late annotations = Part()(L"ModelAnnotations");
  const Late notes = annotations(L"HoleThreadNotes");
  const Late note = notes(L"Add", notes(L"CreateDefinition", Part()(L"CreateGeometryIntent", wall),
                                        annotations(L"CreateAnnotationPlaneDefinition",
                                                    Part()(L"WorkPlanes")(L"Item", L"XY Plane")),
                                        Late(Transient<Point>(ZmGePoint3d(3, 2.5, 2)))));
  ASSERT_OK(note.Result());
  // Held through all the edits below, so each read shows that the same text object follows the
  // hole.
  const Late text = note(L"Definition")(L"AnnotationText");
  EXPECT_EQ(text(L"PlainText").Text(), L"1.00 THRU");
  ASSERT_OK(hole(L"HoleDiameter").Put(L"Expression", L"8 mm"));
  EXPECT_EQ(text(L"PlainText").Text(), L"0.80 THRU");
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(text(L"PlainText").Text(), L"1.00 THRU");
  // The hole's sketch stays at 2 cm, inside a block of 3 cm: the body does not cut it.
  ASSERT_OK(height.Put(L"Expression", L"3 cm"));
  // With no hole cut there is no diameter to print, and the read fails instead of returning the
  // last text.
  EXPECT_HR(text(L"PlainText").Result(), E_FAIL);
  ASSERT_OK(Part()(L"Undo").Result());
  // Undoing the height brings the hole back, and the note finds it again without being made anew.
  EXPECT_EQ(text(L"PlainText").Text(), L"1.00 THRU");
}

}  // namespace

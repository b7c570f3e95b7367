// The host's side of notes: its text service, the types and formats of holes, and the model
// dimension that shows a sketch or feature dimension.

#include "annosvc/note_service.h"
#include "annotations/gdt/hole_note_fixture.h"
#include "dsgmodel/features/placed/hole.h"
#include "objstore/services.h"
#include "paramcore/parameters/real.h"

namespace {

// Reaches the services through the part's database, so a test can check text and style directly
// beside what the note's automation objects report.
class HoleNoteHostTest : public HoleNoteTest {
 protected:
  const IKxNoteTextService& Texts() const {
    return *KxGetInterface<IKxNoteTextService>(&part_.Database());
  }
  IKxHoleNoteService& Service() const {
    return *KxGetInterface<IKxHoleNoteService>(&part_.Database());
  }
};

TEST_F(HoleNoteHostTest, TheTextServiceEscapesParsesAndReadsAttributes) {
  std::wstring text;
  // The inner format keeps bare tags, while the client's text escapes them. The attribute on HDIA
  // is dropped on the way, and the ampersand that is already escaped is not escaped twice.
  ASSERT_OK(Texts().ToApiText(L"<HDIA Precision='3'> &amp; <THDPT>", text));
  EXPECT_EQ(text, L"&lt;HDIA&gt; &amp; &lt;THDPT&gt;");

  struct Case {
    const wchar_t* api;
    const wchar_t* format;
  };
  // A known tag loses its escapes and an unknown one such as FOO keeps them as plain text, while a
  // loose bracket gains one. HoleProperty elements shrink to the short tag of their ID and carry
  // their attributes along unchanged.
  const Case parsed[] = {
      {L"&lt;HDIA&gt; x &lt;FOO&gt;", L"<HDIA> x &lt;FOO&gt;"},
      {L"<QuantityNote/>&lt;CBDIA&gt; >", L"<QTYNOTE><CBDIA> &gt;"},
      {L"<HoleProperty HolePropertyID='kHoleDepthHoleProperty' Precision='1' "
       L"ToleranceType='kMaxTolerance'></HoleProperty>",
       L"<HDPT Precision='1' ToleranceType='kMaxTolerance'>"},
      {L"<HoleProperty HolePropertyID='kFasternerSizeHoleProperty'></HoleProperty>", L"<FSZ>"},
  };
  for (const Case& one : parsed) {
    std::wstring format;
    ASSERT_OK(Texts().ParseApiText(one.api, format)) << one.api;
    EXPECT_EQ(format, one.format);
  }
  // One case for each kind of refusal: an unknown element, an entity that is not taken, a
  // precision on the thread pitch, an attribute or tolerance type that is not known, and then
  // numbers that are not finite, too large or not whole.
  for (const wchar_t* refused :
       {L"<b>", L"&nbsp;",
        L"<HoleProperty HolePropertyID='kThreadPitchHoleProperty' "
        L"Precision='2'></HoleProperty>",
        L"<HoleProperty HolePropertyID='kHoleDepthHoleProperty' Width='2'></HoleProperty>",
        L"<HoleProperty HolePropertyID='kHoleDepthHoleProperty' ToleranceType='kFit'>"
        L"</HoleProperty>",
        // Numbers that no style holds.
        L"<HoleProperty HolePropertyID='kHoleDepthHoleProperty' UpperTolerance='nan'>"
        L"</HoleProperty>",
        L"<HoleProperty HolePropertyID='kHoleDepthHoleProperty' LowerTolerance='-inf'>"
        L"</HoleProperty>",
        L"<HoleProperty HolePropertyID='kHoleDepthHoleProperty' Precision='1e99'>"
        L"</HoleProperty>",
        L"<HoleProperty HolePropertyID='kHoleDepthHoleProperty' TolerancePrecision='2.5'>"
        L"</HoleProperty>"}) {
    std::wstring format = L"kept";
    EXPECT_HR(Texts().ParseApiText(refused, format), E_INVALIDARG) << refused;
  }

  std::map<std::wstring, double> attributes;
  // Each key is the tag followed by the attribute name, and a tolerance type is returned as the
  // number of its enumerator. The maps are compared whole, so an extra entry would fail the test
  // as surely as a missing one.
  ASSERT_OK(Texts().GetHolePropertyAttributes(
      L"<HDIA UpperTolerance='-0.050000' ToleranceType='kDeviationTolerance'> <CSANG "
      L"Precision='0'>",
      attributes));
  const std::map<std::wstring, double> expected = {
      {L"HDIAUpperTolerance", -0.05},
      {L"HDIAToleranceType", kDeviationTolerance},
      {L"CSANGPrecision", 0},
  };
  EXPECT_EQ(attributes, expected);
}

TEST_F(HoleNoteHostTest, HolesAreTypedByShapeExtentAndThread) {
  auto* hole = NodeOf<RDxHole>(hole_.Object());
  ASSERT_NE(hole, nullptr);
  // The one hole is changed step by step and typed anew after each change: 0 when plain and
  // through, 5 once counterbored, 6 once tapped as well.
  EXPECT_EQ(DUxStyleHoleTypeOf(*hole), 0);
  EXPECT_EQ(DUxDefaultHoleFormat(0), L"<HDIA> THRU");
  // The diameter names its unit and the bare 0.5 is in centimetres, so the note further down
  // prints 1.60 and 0.50.
  ASSERT_OK(hole_(L"SetCounterbore", L"16 mm", 0.5).Result());
  EXPECT_EQ(DUxStyleHoleTypeOf(*hole), 5);
  EXPECT_EQ(DUxDefaultHoleFormat(5), L"<CBDIA> CBORE x <CBDPT> DEEP <HDIA> THRU");
  TapHole();
  EXPECT_EQ(DUxStyleHoleTypeOf(*hole), 6);
  // Type 22 is asked for by number alone, as no hole in this test has that type. Its format adds
  // depths for the hole and the thread where a through hole says THRU.
  EXPECT_EQ(DUxDefaultHoleFormat(22),
            L"<CBDIA> CBORE x <CBDPT> DEEP <HDIA> x <HDPT> DEEP "
            L"<THRP> x <THRD> DEEP");

  // A tapped counterbored hole's note takes its style's format without being told it is one.
  const Late definition = Definition(Wall());
  EXPECT_TRUE(definition(L"IsHoleNote").Flag());
  const Late note = Notes()(L"Add", definition);
  ASSERT_OK(note.Result());
  const Late made = note(L"Definition");
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"1.60 CBORE x 0.50 DEEP M10x1.5 THRU");
  // The drill part goes in front of the format and prints the hole's own 10 mm diameter as 1.00.
  ASSERT_OK(made.Put(L"ShowTapDrill", true));
  EXPECT_TRUE(made(L"ShowTapDrill").Flag());
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(),
            L"1.00 DRILL 1.60 CBORE x 0.50 DEEP M10x1.5 THRU");
  // The thread's table gives no tap drill here.
  ASSERT_OK(made.Put(L"Text", L"&lt;TDDIA&gt;"));
  // Setting the text succeeds, because the tag itself is known; the missing value shows only when
  // the text is printed.
  EXPECT_HR(made(L"AnnotationText")(L"PlainText").Result(), E_FAIL);
}

}  // namespace

namespace {

// How a tag is written from the style that a note holds.
TEST_F(HoleNoteHostTest, TagsAreWrittenFromTheNotesStyle) {
  const Late note = AddNote(Wall());
  ASSERT_OK(note.Result());
  const Late made = note(L"Definition");
  // Precision is left out on purpose: reading the text back gives Precision='2', so the style
  // fills in what the client did not write. The tolerances return with six decimals, 0.01 as
  // 0.010000.
  ASSERT_OK(made.Put(L"Text",
                     L"<HoleProperty HolePropertyID='kHoleDiameterHoleProperty' "
                     L"AlternatePrecision='0' ToleranceType='kDeviationTolerance' "
                     L"UpperTolerance='0.01' LowerTolerance='-0.05' TolerancePrecision='3'>"
                     L"</HoleProperty>"));
  EXPECT_EQ(made(L"Text").Text(),
            L"<HoleProperty HolePropertyID='kHoleDiameterHoleProperty' Precision='2' "
            L"AlternatePrecision='0' ToleranceType='kDeviationTolerance' "
            L"UpperTolerance='0.010000' LowerTolerance='-0.050000' TolerancePrecision='3'>"
            L"</HoleProperty>");
  // The two precisions work apart: the diameter prints with two decimals and its deviations with
  // three.
  EXPECT_EQ(made(L"AnnotationText")(L"PlainText").Text(), L"1.00 +0.010 -0.050");

  // A method without a word of its own is written as symmetric; the countersink angle never
  // carries alternate precisions.
  auto* hole = NodeOf<DUx3daHoleNote>(note.Object());
  // This is a copy of the note's style, so the edits below reach the note only through
  // ApplyHoleNoteStyle.
  DUxHoleStyle style = hole->GetHoleNoteState().style;
  style.properties[static_cast<int>(DUxHoleProperty::kDiameter)].method =
      DUxDimTolerance::kLimitsLinear;
  DUxHolePropertyStyle& angle = style.properties[static_cast<int>(DUxHoleProperty::kSinkAngle)];
  angle.alternatePrecision = 1;
  angle.alternateTolerancePrecision = 1;
  angle.showTolerance = true;
  ASSERT_OK(Service().ApplyHoleNoteStyle(*hole, style, L"<HDIA> <CSANG>"));
  // The diameter keeps its alternate precision of 0 and its limits of 0.01 and -0.05 under the new
  // method. The angle shows its tolerance with zero limits, but neither of its alternate
  // precisions of 1.
  EXPECT_EQ(made(L"Text").Text(),
            L"<HoleProperty HolePropertyID='kHoleDiameterHoleProperty' Precision='2' "
            L"AlternatePrecision='0' ToleranceType='kSymmetricTolerance' "
            L"UpperTolerance='0.010000' LowerTolerance='-0.050000' TolerancePrecision='3'>"
            L"</HoleProperty> <HoleProperty HolePropertyID='kCSinkAngleHoleProperty' "
            L"Precision='2' ToleranceType='kSymmetricTolerance' UpperTolerance='0.000000' "
            L"LowerTolerance='0.000000' TolerancePrecision='2'></HoleProperty>");
  // The tolerance object still reports the real method, so the written text alone cannot tell
  // linear limits from a symmetric tolerance.
  EXPECT_EQ(made(L"Tolerance", LONG{kHoleDiameterHoleProperty})(L"ToleranceType").Integer(),
            kLimitsLinearTolerance);
}

}  // namespace

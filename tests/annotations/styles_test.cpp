#include "annomodel/styles.h"
#include "annomodel/annotations.h"
#include "annosvc/annotation_service.h"
#include "annotations/leader_test.h"
#include "idl/sketch/text_boxes.h"

namespace {

// The drafting standard of a new part gives each kind of note a style, which notes in memory
// start from and made notes take their font from.
class NoteStylesTest : public LeaderNotesTest {
 protected:
  DUxStandardStyle& Standard() const {
    DUxStandardStyle* standard =
        part_.Service(&_IKxTarvelonDocumentSupport::GetAnnotationService).GetCurrentStandard();
    EXPECT_TRUE(standard);
    return *standard;
  }
  DUxDimensionStyle& LeaderTextStyle() const {
    auto* style = KxMetaCast<DUxDimensionStyle>(Standard().ObjectDefaultsEntry("LeaderText"));
    EXPECT_TRUE(style && style->GetTextStyle() && style->GetLeaderStyle());
    return *style;
  }
  DUxTextStyle& GeneralNoteStyle() const {
    auto* style = KxMetaCast<DUxTextStyle>(Standard().ObjectDefaultsEntry("TextGeneralNote"));
    EXPECT_TRUE(style);
    return *style;
  }
  DUxSurfaceTextureStyle& SurfaceTextureStyle() const {
    auto* style =
        KxMetaCast<DUxSurfaceTextureStyle>(Standard().ObjectDefaultsEntry("SurfaceTexture"));
    EXPECT_TRUE(style && style->GetTextStyle());
    return *style;
  }
  static const DUx3daStringState& StringOf(const Late& note) {
    return NodeOf<DUx3DAnnotation>(note.Object())->GetString();
  }
};

TEST_F(NoteStylesTest, TheStandardGivesEachKindItsStyle) {
  EXPECT_EQ(Standard().StandardType(), 1);
  EXPECT_DOUBLE_EQ(LeaderTextStyle().GetLeaderStyle()->GetExtensionLineOvershoot(), 2.0);
  EXPECT_EQ(LeaderTextStyle().GetTextStyle(), &GeneralNoteStyle());
  EXPECT_EQ(GeneralNoteStyle().GetFontName(), L"Arial");
  EXPECT_DOUBLE_EQ(GeneralNoteStyle().GetFontSize(), 0.35);
  EXPECT_TRUE(KxMetaCast<DUxWeldStyle>(Standard().ObjectDefaultsEntry("Weld")));
  EXPECT_TRUE(KxMetaCast<DUxSurfaceTextureStyle>(Standard().ObjectDefaultsEntry("SurfaceTexture")));
  EXPECT_EQ(Standard().ObjectDefaultsEntry("LinearDimension"), nullptr);
}

TEST_F(NoteStylesTest, MadeNotesTakeTheFontOfTheirKindsTextStyle) {
  const Late leaderNote = LeaderNotes()(L"Add", Definition());
  EXPECT_EQ(StringOf(leaderNote).font, L"Arial");
  EXPECT_DOUBLE_EQ(StringOf(leaderNote).fontSize, 0.35);

  // Another text style for leader notes, and another font for general notes.
  auto* courier = part_.Create<DUxTextStyle>(L"Courier", 0.5);
  part_.Edit([&] {
    LeaderTextStyle().SetTextStyle(courier);
    GeneralNoteStyle().SetFontName(L"Times");
  });
  EXPECT_EQ(StringOf(LeaderNotes()(L"Add", Definition())).font, L"Courier");
  EXPECT_DOUBLE_EQ(StringOf(LeaderNotes()(L"Add", Definition())).fontSize, 0.5);
  EXPECT_EQ(StringOf(AddScreenNote(L"Finish all over")).font, L"Times");
  // A note already made keeps its font.
  EXPECT_EQ(StringOf(leaderNote).font, L"Arial");
}

// Leader notes need a dimension style with a text style, general notes a text style.
TEST_F(NoteStylesTest, ANoteWithoutTheStyleOfItsKindIsNotMade) {
  part_.Edit([&] {
    Standard().SetObjectDefault("LeaderText", &GeneralNoteStyle());
    Standard().SetObjectDefault("TextGeneralNote", nullptr);
  });
  EXPECT_HR(LeaderNotes()(L"Add", Definition()).Result(), E_FAIL);
  EXPECT_HR(AddScreenNote(L"Finish all over").Result(), E_FAIL);
  EXPECT_EQ(Annotations()(L"Count").Integer(), 0);
}

// A leader note's text in memory starts from the values of its dimension style.
TEST_F(NoteStylesTest, ALeaderNotesTextStartsFromItsDimensionStyle) {
  EXPECT_EQ(Definition()(L"Text")(L"FractionStackAlignment").Integer(), kAlignTextMiddle);
  part_.Edit([&] { LeaderTextStyle().SetFractionStackAlignment(2); });
  const Late text = Definition()(L"Text");
  EXPECT_EQ(text(L"FractionStackAlignment").Integer(), kAlignTextUpper);
  EXPECT_EQ(text(L"FormattedText").Text(), L"Depth <Value Name=\"Depth\"/>");
  // An alignment that clients have no code for leaves the text's own.
  part_.Edit([&] { LeaderTextStyle().SetFractionStackAlignment(7); });
  EXPECT_EQ(Definition()(L"Text")(L"FractionStackAlignment").Integer(), kAlignTextMiddle);
}

// A made note stands at the end of its leader's landing, as long as the overshoot of its kind's
// leader style when it was made; without leader style, at the leader's root.
TEST_F(NoteStylesTest, AMadeNoteStandsAtTheEndOfItsLanding) {
  // The root (1, 1, 6) leads straight down, so the landing goes along the plane's x axis.
  const Late first = LeaderNotes()(L"Add", Definition())(L"Definition");
  EXPECT_THAT(PointOf(first(L"Position")), IsPoint(3, 1, 6));
  DUxLeaderStyle* leaderStyle = LeaderTextStyle().GetLeaderStyle();
  part_.Edit([&] { leaderStyle->SetExtensionLineOvershoot(0.5); });
  EXPECT_THAT(PointOf(LeaderNotes()(L"Add", Definition())(L"Definition")(L"Position")),
              IsPoint(1.5, 1, 6));
  part_.Edit([&] { LeaderTextStyle().SetLeaderStyle(nullptr); });
  EXPECT_THAT(PointOf(LeaderNotes()(L"Add", Definition())(L"Definition")(L"Position")),
              IsPoint(1, 1, 6));
  EXPECT_THAT(PointOf(first(L"Position")), IsPoint(3, 1, 6));

  // A leader that turns towards +x from its root has its landing on the other side.
  const Late symbols = Annotations()(L"SurfaceTextureSymbols");
  const Late symbol = symbols(
      L"Add", symbols(L"CreateDefinition", Leader({Point(0, 0, 6), Point(1, 0, 6), TopIntent()}),
                      Plane()))(L"Definition");
  // Surface-texture symbols share the leader style of leader notes, whose overshoot is now 0.5.
  EXPECT_THAT(PointOf(symbol(L"Position")), IsPoint(-0.5, 0, 6));
  // An edit that keeps the leader keeps its landing.
  part_.Edit([&] { leaderStyle->SetExtensionLineOvershoot(1.0); });
  ASSERT_OK(symbol.Put(L"Value0", L"1.6"));
  EXPECT_THAT(PointOf(symbol(L"Position")), IsPoint(-0.5, 0, 6));
}

// The texts of surface-texture symbols are written in the text style of their style's fonts: a
// style without text style reads and writes none, and a text style without font refuses them.
TEST_F(NoteStylesTest, SurfaceTextureTextsNeedTheTextStyleOfTheirStyle) {
  const Late symbols = Annotations()(L"SurfaceTextureSymbols");
  const Late inMemory =
      symbols(L"CreateDefinition", Leader({Point(0, 0, 6), Point(1, 0, 6), TopIntent()}), Plane());
  ASSERT_OK(inMemory.Put(L"Value0", L"3.2"));
  const Late made = symbols(L"Add", inMemory)(L"Definition");
  EXPECT_EQ(made(L"Value0").Text(), L"3.2");

  part_.Edit([&] { SurfaceTextureStyle().GetTextStyle()->SetGdtFontName(L""); });
  for (const Late& definition : {inMemory, made}) {
    EXPECT_HR(definition(L"Value0").Result(), E_INVALIDARG);
    EXPECT_HR(definition.Put(L"Value1", L"1.6"), E_INVALIDARG);
  }
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(made(L"Value0").Text(), L"3.2");

  part_.Edit([&] { SurfaceTextureStyle().SetTextStyle(nullptr); });
  for (const Late& definition : {inMemory, made}) {
    EXPECT_HR(definition(L"Value0").Result(), E_FAIL);
    EXPECT_HR(definition.Put(L"Value1", L"1.6"), E_FAIL);
  }
  ASSERT_OK(Document()(L"Undo").Result());
  ASSERT_OK(made.Put(L"Value1", L"1.6"));
  EXPECT_EQ(made(L"Value1").Text(), L"1.6");
}

// Without a surface-texture style, a symbol in memory refuses the type on which material is not
// to be removed, yet keeps what that type changes; other types need no style.
TEST_F(NoteStylesTest, ASymbolInMemoryWithoutStyleKeepsARefusedType) {
  const Late symbol = GeneralNotes()(L"CreateSurfaceTextureSymbolDefinition");
  ASSERT_OK(symbol.Put(L"DirectionOfLay", LONG{16}));
  part_.Edit([&] { Standard().SetObjectDefault("SurfaceTexture", nullptr); });
  EXPECT_HR(symbol.Put(L"SymbolType", LONG{0x12C03}), E_FAIL);
  EXPECT_EQ(symbol(L"SymbolType").Integer(), 0x12C03);
  EXPECT_EQ(symbol(L"DirectionOfLay").Integer(), 0);
  ASSERT_OK(symbol.Put(L"SymbolType", LONG{0x12C01}));
  EXPECT_EQ(symbol(L"SymbolType").Integer(), 0x12C01);
}

}  // namespace

#include "annomodel/annotations.h"
#include "annotations/annotation_test.h"
#include "idl/annotations/text.h"
#include "idl/color.h"

namespace {

using TextCodesTest = AnnotationTest;

// What the host keeps under a code that clients have no name for is not read as another one.
TEST_F(TextCodesTest, HostCodesWithoutAClientsCodeAreUnexpected) {
  const Late note = AddScreenNote(L"Codes");
  const Late text = note(L"Definition")(L"Text");
  auto* annotation = NodeOf<DUx3DAnnotation>(note.Object());
  DUx3daStringState string = annotation->GetString();
  string.horizontalJustification = 3;
  string.verticalJustification = 5;
  string.lineSpacingType = 0;
  part_.Edit([&] { annotation->SetString(string); });
  EXPECT_HR(text(L"HorizontalJustification").Result(), E_UNEXPECTED);
  EXPECT_HR(text(L"VerticalJustification").Result(), E_UNEXPECTED);
  EXPECT_EQ(text(L"LineSpacingType").Integer(), kSingleTextLineSpacing);

  ASSERT_OK(text.Put(L"HorizontalJustification", LONG{kAlignTextLeft}));
  EXPECT_EQ(text(L"HorizontalJustification").Integer(), kAlignTextLeft);
  ASSERT_OK(text.Put(L"LineSpacingType", LONG{kSingleTextLineSpacing}));
  EXPECT_EQ(annotation->GetString().lineSpacingType, 1);
  EXPECT_HR(text.Put(L"HorizontalJustification", LONG{0x4E04}), E_INVALIDARG);
  EXPECT_EQ(text(L"HorizontalJustification").Integer(), kAlignTextLeft);
}

// A colour from the background is none that a text takes; nothing is written.
TEST_F(TextCodesTest, AColourOfTheBackgroundIsRefused) {
  const Late note = AddScreenNote(L"Codes");
  const Late text = note(L"Definition")(L"Text");
  const DUx3daStringState before = NodeOf<DUx3DAnnotation>(note.Object())->GetString();
  const Late color = text(L"Color");
  ASSERT_OK(color.Put(L"ColorSourceType", LONG{kDefaultBackgroundColorSource}));
  EXPECT_HR(text.Put(L"Color", color), E_INVALIDARG);
  EXPECT_EQ(NodeOf<DUx3DAnnotation>(note.Object())->GetString(), before);
}

// A text whose note is gone says so, whatever value it is given.
TEST_F(TextCodesTest, ATextThatIsGoneFailsBeforeItsValueIsJudged) {
  const Late note = AddScreenNote(L"Codes");
  const Late text = note(L"Definition")(L"Text");
  ASSERT_OK(note(L"Delete").Result());
  const HRESULT gone = text(L"HorizontalJustification").Result();
  EXPECT_TRUE(FAILED(gone));
  EXPECT_HR(text.Put(L"HorizontalJustification", LONG{0x4E04}), gone);
  EXPECT_HR(text.Put(L"LineSpacingType", LONG{0}), gone);
}

}  // namespace

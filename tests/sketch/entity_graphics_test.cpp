/*
 * Checks what a sketch line answers and accepts for its drawing overrides. The fixture gives a
 * test one line in a part; tests set values through the typed interface or through Late and read
 * them back. A named line type reaches past the single line, since its definition is shared in the
 * document, so that test needs a second line.
 */
#include <cmath>
#include <string>
#include <utility>

#include "apikit/color.h"
#include "idl/layers.h"
#include "sketch_test.h"

namespace {

class EntityGraphicsTest : public SketchTest {
 protected:
  static std::pair<std::wstring, std::wstring> CustomLineTypeOf(SketchLine* line) {
    CComBSTR name, description;
    EXPECT_OK(line->GetCustomLineType(&name, &description));
    return {std::wstring(name.View()), std::wstring(description.View())};
  }

  // googletest builds the fixture anew for every test, so an override set in one test cannot show
  // on the line of another.
  const CComPtr<SketchLine> line_ = AddLine(0, 0, 4, 0);
};

TEST_F(EntityGraphicsTest, NewLineOverridesNothing) {
  CComBSTR name, description;

  EXPECT_FALSE(Get(line_, &SketchLine::get_OverrideColor));
  EXPECT_EQ(Get(line_, &SketchLine::get_LineType), 37648);
  EXPECT_EQ(Get(line_, &SketchLine::get_LineWeight), 0);
  EXPECT_EQ(Get(line_, &SketchLine::get_LineScale), 1);
  EXPECT_EQ(Get(line_, &SketchLine::get_AttributeSource), 49921);
  EXPECT_OK(line_->put_OverrideColor(nullptr));
  // No named type was ever set here, so the call fails; a line that had one and went back to the
  // inherited type succeeds with empty strings.
  EXPECT_HR(line_->GetCustomLineType(&name, &description), E_FAIL);
}

TEST_F(EntityGraphicsTest, EachOverrideLeavesTheOthers) {
  ASSERT_OK(line_->put_OverrideColor(KxNew<CKxColor>(GKxColor::FromBytes(1, 128, 254, 0.5))));
  ASSERT_OK(line_->put_LineScale(2));
  EXPECT_EQ(Get(line_, &SketchLine::get_LineWeight), 0);
  ASSERT_OK(line_->put_LineWeight(0.05));
  ASSERT_OK(Late(line_).Put(L"LineType", 37700));
  ASSERT_OK(line_->put_AttributeSource(kAttributesFromEntity));

  const Late color = Late(line_)(L"OverrideColor");
  EXPECT_EQ(color(L"Green").Integer(), 128);
  EXPECT_EQ(color(L"Opacity").Number(), 0.5);

  // Null clears the color alone; the scale, weight, type and source set above must survive.
  ASSERT_OK(line_->put_OverrideColor(nullptr));
  EXPECT_FALSE(Get(line_, &SketchLine::get_OverrideColor));
  EXPECT_EQ(Get(line_, &SketchLine::get_LineScale), 2);
  EXPECT_EQ(Get(line_, &SketchLine::get_LineWeight), 0.05);
  EXPECT_EQ(Get(line_, &SketchLine::get_LineType), 37700);
  EXPECT_EQ(Get(line_, &SketchLine::get_AttributeSource), kAttributesFromEntity);
}

TEST_F(EntityGraphicsTest, UnsoundValuesAreRefused) {
  EXPECT_HR(line_->put_LineWeight(-0.5), E_INVALIDARG);
  EXPECT_HR(line_->put_LineWeight(INFINITY), E_INVALIDARG);
  EXPECT_HR(line_->put_LineScale(NAN), E_INVALIDARG);
  EXPECT_HR(line_->put_AttributeSource(kAttributesFromLayer), E_FAIL);
  EXPECT_HR(line_->SetCustomLineType(nullptr, nullptr, VARIANT_FALSE), E_INVALIDARG);
}

TEST_F(EntityGraphicsTest, NamedLineTypesBelongToTheDocument) {
  using testing::Pair;
  const auto other = AddLine(0, 1, 4, 1);

  ASSERT_OK(Try(line_, &SketchLine::SetCustomLineType, L"Fence", L"- o -", false));
  // The name exists and the last argument is false, so the call succeeds, yet this line gets the
  // stored "- o -" and not the "- x -" it passed.
  ASSERT_OK(Try(other, &SketchLine::SetCustomLineType, L"Fence", L"- x -", false));
  EXPECT_THAT(CustomLineTypeOf(other), Pair(L"Fence", L"- o -"));

  ASSERT_OK(Try(other, &SketchLine::SetCustomLineType, L"Fence", L"- x -", true));
  // Only the other line was given the new pattern, but this one shows it too because both refer to
  // the one definition.
  EXPECT_THAT(CustomLineTypeOf(line_), Pair(L"Fence", L"- x -"));
  EXPECT_EQ(Get(line_, &SketchLine::get_LineType), kNamedLineType);

  // Takes back just the replaced pattern; the line keeps its reference to Fence.
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(CustomLineTypeOf(line_), Pair(L"Fence", L"- o -"));

  ASSERT_OK(line_->put_LineType(kInheritedLineType));
  EXPECT_THAT(CustomLineTypeOf(line_), Pair(L"", L""));
}

TEST_F(EntityGraphicsTest, PartHasNoLayersAndNothingSketchOnly) {
  EXPECT_FALSE(Get(line_, &SketchLine::get_Layer));
  EXPECT_HR(line_->get_Layer(nullptr), E_FAIL);
  EXPECT_HR(line_->put_Layer(nullptr), E_FAIL);
  EXPECT_HR(line_->put_SketchOnly(VARIANT_TRUE), E_FAIL);
  EXPECT_HR(Try(StartOf(line_), &SketchPoint::get_SketchOnly), E_FAIL);
}

}  // namespace

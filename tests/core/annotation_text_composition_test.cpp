/*
 * Checks on plain strings that the dimension value tag is recognised in a text, and that one call
 * can add it or take it out. The second test runs a table of cases through that call, whose two
 * flags ask for the tag to be present or to be removed.
 */
#include "annotations/core/text/text_composition.h"

#include <gtest/gtest.h>

namespace {

TEST(AnnotationTextCompositionTest, TheTagIsFoundAlsoWithSpaces) {
  const std::wstring_view tag = Kx3daUtil::kDimensionValueTag;
  EXPECT_TRUE(Kx3daUtil::ContainsDimensionValueTag(L"R<DimensionValue/>", tag));
  EXPECT_TRUE(Kx3daUtil::ContainsDimensionValueTag(L"R<DimensionValue />", tag));
  EXPECT_TRUE(Kx3daUtil::ContainsDimensionValueTag(L"<DimensionValue  /> mm", tag));
  EXPECT_FALSE(Kx3daUtil::ContainsDimensionValueTag(L"<DimensionValue", tag));
  EXPECT_FALSE(Kx3daUtil::ContainsDimensionValueTag(L"<DimensionValueX/>", tag));
  EXPECT_FALSE(Kx3daUtil::ContainsDimensionValueTag(L"Depth", tag));
}

TEST(AnnotationTextCompositionTest, TheTagIsPutInFrontOrTakenOut) {
  struct Case {
    const wchar_t* text;
    bool ensure;
    bool remove;
    const wchar_t* expected;
  };
  // Ensuring puts a tag in front only when none is found, and the spaced form counts as one, so
  // the second row stays as it is. Removing takes out the first tag only: of two tags, one is
  // left. With both flags set, the tag is removed and not put back.
  const Case cases[] = {
      {L"Depth", true, false, L"<DimensionValue/>Depth"},
      {L"x <DimensionValue /> y", true, false, L"x <DimensionValue /> y"},
      {L"Depth", false, false, L"Depth"},
      {L"a<DimensionValue/>b<DimensionValue/>", false, true, L"ab<DimensionValue/>"},
      {L"a<DimensionValue />b", true, true, L"ab"},
      {L"a<DimensionValue", false, true, L"a<DimensionValue"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Kx3daUtil::PlaceDimensionValueTag(test.text, test.ensure, test.remove), test.expected)
        << test.text;
  }
}

}  // namespace

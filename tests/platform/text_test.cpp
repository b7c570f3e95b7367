/*
 * Checks text conversion, caseless comparison, paths with wide names, and number printing and
 * parsing. Parsing comes in two forms: ParseNumber accepts a whole text or nothing, while
 * ConsumeNumber takes a number off the front of a view and leaves the rest.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "platform/com.h"
#include "platform/number_text.h"

namespace {

TEST(TextTest, Utf8OfEveryLengthRoundTrips) {
  // These characters take one, two, three and four bytes in UTF-8.
  const std::wstring wide = L"aé€\U0001F4D0";
  const std::string narrow = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\x90";

  EXPECT_EQ(ToUtf8(wide), narrow);
  EXPECT_EQ(FromUtf8(narrow), wide);
}

TEST(TextTest, InvalidSequencesAreReplaced) {
  // In order: a stray continuation byte, a cut-off sequence, an overlong form, a surrogate, a
  // value above U+10FFFF and a byte that UTF-8 never uses. Each becomes one replacement character,
  // and the z after it survives.
  for (const char* invalid :
       {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(FromUtf8(invalid + std::string("z")), L"\uFFFDz");
  }
  EXPECT_EQ(ToUtf8(std::wstring(1, wchar_t{0xD800})), "\xEF\xBF\xBD");
}

TEST(TextTest, CaseIsIgnoredBeyondAscii) {
  EXPECT_TRUE(EqualsIgnoringCase(L"HÖHE ŁUK ΩЖ", L"höhe łuk ωж"));
  // These signs lie 0x20 apart, like the letter pairs around them, but are not two cases of one
  // letter.
  EXPECT_FALSE(EqualsIgnoringCase(L"×", L"÷"));
  EXPECT_LT(CompareIgnoringCase(L"a", L"B"), 0);
  EXPECT_GT(CompareIgnoringCase(L"ab", L"A"), 0);
}

TEST(TextTest, WideFileNamesReachTheFileSystem) {
  const std::wstring name = L"größe_Ω.txt";
  EXPECT_EQ(FromPath(ToPath(name)), name);
  // Needs a folder without this file, so the test removes it at the end.
  EXPECT_FALSE(PathFileExistsW(name.c_str()));

  std::ofstream(ToPath(name)).close();

  EXPECT_TRUE(PathFileExistsW(name.c_str()));
  std::filesystem::remove(ToPath(name));
}

TEST(NumberTextTest, Prints) {
  EXPECT_EQ(FormatNumber(0.1 + 0.2), L"0.30000000000000004");
  EXPECT_EQ(FormatFixed(-2.5, 3), L"-2.500");
  EXPECT_EQ(FormatSignificant(1234567, 3), L"1.23e+06");
  // A minus sign, 309 digits, the point and two decimals: 1 + 309 + 1 + 2 = 313.
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::lowest(), 2).size(), 313u);
}

TEST(NumberTextTest, ParsesOnlyWholeFiniteNumbers) {
  EXPECT_EQ(ParseNumber(L" +1.5e2 "), 150);
  EXPECT_EQ(ParseNumber(L"-.5"), -0.5);
  for (const wchar_t* text : {L"", L"+", L"+-1", L"1,5", L"1 mm", L"inf", L"nan", L"1e999"}) {
    EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
  }
}

TEST(NumberTextTest, ConsumingLeavesWhatFollows) {
  // An exponent needs digits, so "e+" stays behind as the start of whatever follows.
  std::wstring_view text = L"2e+em";

  EXPECT_EQ(ConsumeNumber(text), 2);
  EXPECT_EQ(std::wstring(text), L"e+em");
}

}  // namespace

/*
 * Runs KxReplaceAll over a table of texts, each changed in place and compared with its expected
 * result.
 */
#include "core/replace_all.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplaceAllTest, ReplacesUntilNoneIsLeftAndAlwaysEnds) {
  // Replaced text can complete a new match: aaab becomes aab, ab and then b. The ampersand row
  // must still end, though its replacement contains the pattern.
  const struct {
    std::wstring text, pattern, replacement, expected;
  } cases[] = {
      {L"plain", L"<D>", L"8", L"plain"},
      {L"<D>x<D>x<D>", L"<D>", L"8", L"8x8x8"},
      {L"aaab", L"ab", L"b", L"b"},
      {L"<<<>>>", L"<>", L"", L""},
      {L"a&b&", L"&", L"&amp;", L"a&amp;b&amp;"},
      {L"text", L"", L"x", L"text"},
  };
  // Bound by value, because the rows are const and the call changes its text.
  for (auto [text, pattern, replacement, expected] : cases) {
    KxReplaceAll(text, pattern, replacement);
    EXPECT_EQ(text, expected);
  }
}

}  // namespace

/*
 * Converts text between UTF-8 and wide characters, and compares, folds and trims wide text without
 * asking the locale. Transcode moves one code point at a time: a TakeCodePoint overload removes it
 * from the front of the source view, and an Append overload writes it in the target's encoding.
 * Invalid input is replaced while reading, so Append gets only code points that it can encode.
 * Case folding rests on one sorted table, which the comparisons use as well.
 */
#include "platform/text.h"

#include <algorithm>
#include <bit>

namespace {

constexpr bool kWideIsUtf16 = sizeof(wchar_t) == sizeof(char16_t);

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPairedCodePoint = 0x10000;
constexpr char32_t kSurrogateCount = 0x400;

constexpr unsigned kTrailMark = 0x80;
constexpr unsigned kTrailBits = 6;
constexpr unsigned kTrailMask = (1 << kTrailBits) - 1;

/// A form of UTF-8 sequence. Its place in the table is the number of its trailing bytes.
struct Utf8Form {
  // The lowest code point that needs this form; a smaller one in the same form is overlong.
  char32_t first;
  unsigned leadMark;
};
constexpr Utf8Form kUtf8Forms[] = {{0, 0x00}, {0x80, 0xC0}, {0x800, 0xE0}, {0x10000, 0xF0}};

bool IsSurrogate(char32_t unit, char32_t kind) {
  return unit >= kind && unit < kind + kSurrogateCount;
}

char32_t Validated(char32_t point) {
  const bool isHalf = IsSurrogate(point, kHighSurrogates) || IsSurrogate(point, kLowSurrogates);
  return isHalf || point > kLastCodePoint ? kReplacement : point;
}

template <class Char>
char32_t TakeUnit(std::basic_string_view<Char>& text) {
  // Without the unsigned step a char of 0xE9 could be sign-extended to 0xFFFFFFE9. The text must
  // not be empty.
  const auto unit = static_cast<std::make_unsigned_t<Char>>(text.front());
  text.remove_prefix(1);
  return unit;
}

char32_t TakeCodePoint(std::wstring_view& text) {
  const char32_t unit = TakeUnit(text);
  if (IsSurrogate(unit, kHighSurrogates) && !text.empty() && IsSurrogate(text[0], kLowSurrogates)) {
    // The pair D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. A high half without its
    // low half takes one unit only, and the next unit is read on its own.
    return kFirstPairedCodePoint + (unit - kHighSurrogates) * kSurrogateCount +
           (TakeUnit(text) - kLowSurrogates);
  }
  return Validated(unit);
}

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(TakeUnit(text));
  // The leading one bits give the length of the sequence: none is ASCII, one is a trailing byte
  // out of place, and more than four is no valid lead.
  const std::size_t length = std::countl_one(lead);
  if (length == 0) {
    return lead;
  }
  if (length == 1 || length > std::size(kUtf8Forms)) {
    return kReplacement;
  }
  const Utf8Form& form = kUtf8Forms[length - 1];
  // E2 82 AC starts as 2, becomes 0x82 with the second byte and 0x20AC with the third.
  char32_t point = lead - form.leadMark;
  for (std::size_t read = 1; read < length; ++read) {
    // The unfit byte stays in the text and starts the next code point, so E2 41 gives U+FFFD and
    // then an A.
    if (text.empty() || (static_cast<unsigned char>(text[0]) & ~kTrailMask) != kTrailMark) {
      return kReplacement;
    }
    point = (point << kTrailBits) | (TakeUnit(text) & kTrailMask);
  }
  // Refuses overlong forms: C0 80 decodes to 0, which is below the 0x80 that two bytes start at.
  return point < form.first ? kReplacement : Validated(point);
}

void Append(char32_t point, std::string& text) {
  std::size_t trailing = std::size(kUtf8Forms) - 1;
  // Ends at the latest at the first form, which starts at 0. For 0x20AC it stops at two trailing
  // bytes, and E2 82 AC is written.
  while (point < kUtf8Forms[trailing].first) {
    --trailing;
  }
  text += static_cast<char>(kUtf8Forms[trailing].leadMark | (point >> (trailing * kTrailBits)));
  while (trailing-- > 0) {
    text += static_cast<char>(kTrailMark | ((point >> (trailing * kTrailBits)) & kTrailMask));
  }
}

void Append(char32_t point, std::wstring& text) {
  if (kWideIsUtf16 && point >= kFirstPairedCodePoint) {
    const char32_t offset = point - kFirstPairedCodePoint;
    text += static_cast<wchar_t>(kHighSurrogates + offset / kSurrogateCount);
    text += static_cast<wchar_t>(kLowSurrogates + offset % kSurrogateCount);
  } else {
    text += static_cast<wchar_t>(point);
  }
}

template <class Target, class Source>
Target Transcode(Source text) {
  Target result;
  // Each call of TakeCodePoint removes at least one unit, even from invalid text, so the loop
  // ends.
  while (!text.empty()) {
    Append(TakeCodePoint(text), result);
  }
  return result;
}

/// Capitals from `first` to `last`, `step` apart, whose small forms start at `firstSmall`.
struct Capitals {
  wchar_t first;
  wchar_t last;
  wchar_t firstSmall;
  int step = 1;
};

// The ranges must stay in ascending order, as FoldCase stops at the first one that starts beyond
// the character. The gap between Ö and Ø leaves out the multiplication sign.
constexpr Capitals kCapitals[] = {
    {L'A', L'Z', L'a'},    {L'À', L'Ö', L'à'},    {L'Ø', L'Þ', L'ø'},    {L'Ā', L'Į', L'ā', 2},
    {L'Ĳ', L'Ķ', L'ĳ', 2}, {L'Ĺ', L'Ň', L'ĺ', 2}, {L'Ŋ', L'Ŷ', L'ŋ', 2}, {L'Ÿ', L'Ÿ', L'ÿ'},
    {L'Ź', L'Ž', L'ź', 2}, {L'Α', L'Ρ', L'α'},    {L'Σ', L'Ϋ', L'σ'},    {L'Ѐ', L'Џ', L'ѐ'},
    {L'А', L'Я', L'а'},
};

}  // namespace

std::string ToUtf8(std::wstring_view text) {
  return Transcode<std::string>(text);
}

std::wstring FromUtf8(std::string_view text) {
  return Transcode<std::wstring>(text);
}

std::filesystem::path ToPath(std::wstring_view text) {
  const std::string bytes = ToUtf8(text);
  return std::u8string(bytes.begin(), bytes.end());
}

std::wstring FromPath(const std::filesystem::path& path) {
  const std::u8string bytes = path.u8string();
  return FromUtf8(std::string(bytes.begin(), bytes.end()));
}

wchar_t FoldCase(wchar_t character) {
  for (const auto& [first, last, firstSmall, step] : kCapitals) {
    if (character < first) {
      break;
    }
    // With a step of 2 capitals and small letters alternate: ā is 1 past Ā, fails the test and
    // stays as it is.
    if (character <= last && (character - first) % step == 0) {
      return static_cast<wchar_t>(firstSmall + (character - first));
    }
  }
  return character;
}

std::wstring FoldCase(std::wstring_view text) {
  std::wstring folded(text);
  for (wchar_t& character : folded) {
    character = FoldCase(character);
  }
  return folded;
}

int CompareIgnoringCase(std::wstring_view left, std::wstring_view right) {
  const auto order = std::lexicographical_compare_three_way(
      left.begin(), left.end(), right.begin(), right.end(),
      [](wchar_t one, wchar_t other) { return FoldCase(one) <=> FoldCase(other); });
  // Folded characters are ordered by their numeric value, not by the rules of a language.
  return (order > 0) - (order < 0);
}

bool EqualsIgnoringCase(std::wstring_view left, std::wstring_view right) {
  // Folding replaces one character by one, so texts of different lengths cannot be equal.
  return left.size() == right.size() && CompareIgnoringCase(left, right) == 0;
}

std::wstring_view Trim(std::wstring_view text) {
  constexpr std::wstring_view kWhiteSpace = L" \t\n\v\f\r";
  // Text of nothing but white space gives npos, which the minimum turns into its whole length. The
  // search below then gives npos too, and adding 1 wraps it to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

/*
 * Numbers font names from 1 in the order they are first asked for, in one table that the whole
 * process shares under a lock. Names are not removed, so a number keeps its name while the process
 * runs.
 */
#include "annomodel/text_styles.h"

#include <mutex>
#include <vector>

RSE_DEFINE_OBJECT(FWxStyle);
RSE_DEFINE_OBJECT(DUxTextStyle);

namespace {

// The names of the fonts that have been asked for, each at its number less one.
struct FontTable {
  std::mutex lock;
  std::vector<std::wstring> names;
};

FontTable& Fonts() {
  static FontTable table;
  return table;
}

// DUxFontName takes the table's lock, which is not recursive, so this must not be called with the
// lock held.
bool IsFont(int id) {
  return !DUxFontName(id).empty();
}

HRESULT ConvertSymbols(std::wstring&, int fontId, int gdtFontId) {
  return IsFont(fontId) && IsFont(gdtFontId) ? S_OK : E_INVALIDARG;
}

}  // namespace

int DUxFontId(std::wstring_view name) {
  if (name.empty()) {
    return 0;
  }
  FontTable& table = Fonts();
  const std::lock_guard<std::mutex> guard(table.lock);
  for (std::size_t index = 0; index < table.names.size(); ++index) {
    // The match is exact, so names that differ in case get different numbers.
    if (table.names[index] == name) {
      return static_cast<int>(index) + 1;
    }
  }
  table.names.emplace_back(name);
  return static_cast<int>(table.names.size());
}

std::wstring DUxFontName(int id) {
  FontTable& table = Fonts();
  const std::lock_guard<std::mutex> guard(table.lock);
  // Number 1 is names[0]; 0 and numbers not yet given yield an empty string.
  return id >= 1 && id <= static_cast<int>(table.names.size())
             ? table.names[static_cast<std::size_t>(id) - 1]
             : std::wstring();
}

namespace KxDrawingUtil {

HRESULT SymbolInputString(std::wstring& text, int fontId, int gdtFontId) {
  return ConvertSymbols(text, fontId, gdtFontId);
}

HRESULT SymbolOutputString(std::wstring& text, int fontId, int gdtFontId) {
  return ConvertSymbols(text, fontId, gdtFontId);
}

}  // namespace KxDrawingUtil

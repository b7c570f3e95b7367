#include "core/replace_all.h"

#include <algorithm>

void KxReplaceAll(std::wstring& text, std::wstring_view pattern, std::wstring_view replacement) {
  if (pattern.empty()) {
    return;
  }
  const bool repeatsItself = replacement.find(pattern) != std::wstring_view::npos;
  size_t found = text.find(pattern);
  while (found != std::wstring::npos) {
    text.replace(found, pattern.size(), replacement);
    // A new occurrence must overlap the replacement, so it cannot begin further back than this.
    const size_t earliest = found - std::min(found, pattern.size() - 1);
    found = text.find(pattern, repeatsItself ? found + replacement.size() : earliest);
  }
}

/*
 * Cuts formatted text into plain pieces and tag names, in reading order. A start tag without an
 * end tag stays in the text.
 */
#include "annomodel/value_tags.h"

#include <algorithm>

std::vector<DUx3daTextPiece> DUx3daSplitValueTags(std::wstring_view formatted) {
  std::vector<DUx3daTextPiece> pieces;
  const auto addText = [&](std::wstring_view text) {
    if (!text.empty()) {
      pieces.push_back({std::wstring(text), false});
    }
  };
  std::size_t from = 0;
  while (from < formatted.size()) {
    const std::size_t start = formatted.find(kValueTagStart, from);
    if (start == std::wstring_view::npos) {
      break;
    }
    const std::size_t nameStart = start + kValueTagStart.size();
    const std::size_t end = formatted.find(kValueTagEnd, nameStart);
    if (end == std::wstring_view::npos) {
      break;
    }
    // Empty text between two tags is dropped, but a tag with an empty name still makes a piece.
    addText(formatted.substr(from, start - from));
    pieces.push_back({std::wstring(formatted.substr(nameStart, end - nameStart)), true});
    from = end + kValueTagEnd.size();
  }
  // When a tag ends the string this is empty and adds nothing.
  addText(formatted.substr(std::min(from, formatted.size())));
  return pieces;
}

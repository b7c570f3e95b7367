#include "dsgmodel/text_escape.h"

bool TXTxBaseUtil::EscapeSpecialChars(std::wstring_view text, std::wstring& escaped) {
  escaped.clear();
  escaped.reserve(text.size());
  bool changed = false;
  for (const wchar_t character : text) {
    const wchar_t* replacement = character == L'&'   ? L"&amp;"
                                 : character == L'<' ? L"&lt;"
                                 : character == L'>' ? L"&gt;"
                                                     : nullptr;
    if (replacement) {
      escaped += replacement;
      changed = true;
    } else {
      escaped += character;
    }
  }
  return changed;
}

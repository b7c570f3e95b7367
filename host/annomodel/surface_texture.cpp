/*
 * Reads a stored text as a decimal number, or 0 without one.
 */
#include "annomodel/surface_texture.h"

#include <cwchar>

int DUxSurfTXTState::CodeOf(int index) const {
  const std::wstring& text = GetValue(index);
  int code = 0;
  return text.empty() || std::swscanf(text.c_str(), L"%d", &code) != 1 ? 0 : code;
}

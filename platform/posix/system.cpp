/*
 * Maps a few Windows memory and path calls to the C and C++ standard libraries.
 */
#include "platform/posix/system.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/text.h"

void* CoTaskMemAlloc(std::size_t size) {
  return std::malloc(size);
}

void CoTaskMemFree(void* memory) {
  std::free(memory);
}

BOOL PathFileExistsW(LPCWSTR path) {
  // With an error code, a failed lookup counts as false instead of throwing.
  std::error_code error;
  return path && std::filesystem::exists(ToPath(path), error);
}

wchar_t* PathFindExtensionW(LPCWSTR path) {
  if (!path) {
    return nullptr;
  }
  const std::wstring_view text = path;
  // A space or separator after the last dot rules out an extension: "a.b/c" has none.
  const std::size_t last = text.find_last_of(L". \\/");
  const bool hasExtension = last != text.npos && text[last] == L'.';
  return const_cast<wchar_t*>(path + (hasExtension ? last : text.size()));
}

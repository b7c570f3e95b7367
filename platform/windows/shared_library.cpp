/*
 * Finds the running module's own file and loads libraries that lie beside it.
 */
#include "platform/shared_library.h"

#include <string>

#include "platform/com.h"

std::filesystem::path ThisModulePath() {
  HMODULE module = nullptr;
  // The function's address identifies the module. Its reference count is left alone, so no
  // FreeLibrary is owed.
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ThisModulePath), &module);
  std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
  path.resize(GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size())));
  return path;
}

SharedLibrary SharedLibrary::LoadSibling(std::wstring_view name) {
  const auto file = ThisModulePath().replace_filename(std::wstring(name) + L".dll");
  // The altered search path makes Windows look for the library's own dependencies in its folder
  // first.
  return SharedLibrary(LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

void* SharedLibrary::FindExport(const char* name) const {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

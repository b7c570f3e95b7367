/*
 * Locates the file of the module that contains this code by asking the loader about the address of
 * one of its own functions, and loads other libraries from the same directory.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>
#include <link.h>

#include "platform/text.h"

std::filesystem::path ThisModulePath() {
  Dl_info symbol{};
  link_map* module = nullptr;
  dladdr1(reinterpret_cast<void*>(&ThisModulePath), &symbol, reinterpret_cast<void**>(&module),
          RTLD_DL_LINKMAP);
  // The loader has no name for the program itself.
  return std::filesystem::canonical(*module->l_name ? module->l_name : "/proc/self/exe");
}

SharedLibrary SharedLibrary::LoadSibling(std::wstring_view name) {
  // The name "abc" becomes "libabc.so".
  const auto file = ThisModulePath().replace_filename("lib" + ToUtf8(name) + ".so");
  return SharedLibrary(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
}

void* SharedLibrary::FindExport(const char* name) const {
  return dlsym(handle_, name);
}

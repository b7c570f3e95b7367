// Writes the type library of idl/ next to this program, where the host looks for it.

#include <cstdio>
#include <cstdlib>

#include "apikit/type_lib.h"
#include "platform/shared_library.h"
#include "type_library_writer/library_writer.h"

int main() {
  using namespace KxTypeLib;
  constexpr LibraryIdentity kIdentity{kLibraryId, kLibraryName, L"Calvora design automation",
                                      kMajorVersion, kMinorVersion};
  const HRESULT result = WriteTypeLibrary(KxDescribeLibrary(), kIdentity,
                                          ThisModulePath().replace_filename(kFileName));
  if (FAILED(result)) {
    std::fprintf(stderr, "%ls cannot be written (0x%08lX)\n", kFileName, result);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

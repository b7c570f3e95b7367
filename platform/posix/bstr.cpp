#include <algorithm>
#include <cstdlib>
#include <cwchar>

#include "platform/posix/automation.h"

namespace {

UINT* LengthPrefixOf(BSTR text) {
  return reinterpret_cast<UINT*>(text) - 1;
}

}  // namespace

BSTR SysAllocString(const OLECHAR* text) {
  return text ? SysAllocStringLen(text, static_cast<UINT>(std::wcslen(text))) : nullptr;
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
  const std::size_t size = sizeof(UINT) + (std::size_t{length} + 1) * sizeof(OLECHAR);
  auto* prefix = static_cast<UINT*>(std::calloc(1, size));
  if (!prefix) {
    return nullptr;
  }
  *prefix = length;
  const auto characters = reinterpret_cast<BSTR>(prefix + 1);
  if (text) {
    std::copy_n(text, length, characters);
  }
  return characters;
}

void SysFreeString(BSTR text) {
  if (text) {
    std::free(LengthPrefixOf(text));
  }
}

UINT SysStringLen(BSTR text) {
  return text ? *LengthPrefixOf(text) : 0;
}

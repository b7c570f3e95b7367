/*
 * Keeps each text in one heap block, a UINT length followed by the characters and a terminator,
 * and hands out the address of the characters, so freeing and measuring must step back over the
 * length.
 */
#include <algorithm>
#include <cstdlib>
#include <cwchar>

#include "platform/atl/com_bstr.h"
#include "platform/posix/automation.h"
#include "platform/text.h"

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
  // calloc has already written the terminator, and zeroes for all characters when `text` is null.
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

HRESULT VarBstrCmp(BSTR left, BSTR right, LCID, ULONG) {
  int order = CompareIgnoringCase(BstrView(left), BstrView(right));
  if (order == 0) {
    // The operands are swapped so that "a" sorts before "A", whose code is smaller.
    order = BstrView(right).compare(BstrView(left));
  }
  if (order == 0) {
    return VARCMP_EQ;
  }
  return order < 0 ? VARCMP_LT : VARCMP_GT;
}

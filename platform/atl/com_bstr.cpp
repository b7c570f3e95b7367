/*
 * Copies text into new BSTRs; a null CComBSTR is copied as null, not as an empty text.
 */
#include "platform/atl/com_bstr.h"

HRESULT CopyToBstr(std::wstring_view text, BSTR* target) {
  if (!target) {
    return E_POINTER;
  }
  *target = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *target ? S_OK : E_OUTOFMEMORY;
}

HRESULT CComBSTR::CopyTo(BSTR* target) const {
  if (target && !m_str) {
    *target = nullptr;
    return S_OK;
  }
  return CopyToBstr(View(), target);
}

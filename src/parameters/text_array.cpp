/*
 * Copies texts between a vector of wide strings and a one-dimensional SAFEARRAY of BSTRs, in both
 * directions.
 */
#include "parameters/text_array.h"

#include "apikit/early_return.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_safe_array.h"

HRESULT KxMakeTextArray(const std::vector<std::wstring>& texts, SAFEARRAY** result) {
  CComSafeArray<BSTR> array;
  KX_TRY(array.Create(static_cast<ULONG>(texts.size())));
  for (std::size_t index = 0; index < texts.size(); ++index) {
    // A failed copy leaves `*result` untouched, and `array` frees what was made so far.
    KX_TRY(CopyToBstr(texts[index], &array[index]));
  }
  *result = array.Detach();
  return S_OK;
}

HRESULT KxReadTextArray(SAFEARRAY* array, std::vector<std::wstring>& texts) {
  KX_REQUIRE(IsSafeArrayVector(array, VT_BSTR), E_INVALIDARG);
  for (BSTR text : SafeArrayElements<BSTR>(array)) {
    // Appends, so texts already in the vector stay.
    texts.emplace_back(BstrView(text));
  }
  return S_OK;
}

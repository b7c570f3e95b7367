/*
 * Checks a file name argument and words the refusals, going from a missing name to an empty one to
 * one with a NUL inside.
 */
#include "components/base/file_names.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "core/explained_refusal.h"

HRESULT KxRequireFileName(BSTR given, std::wstring_view argument, bool emptyTaken) {
  KX_REQUIRE(given, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  // The length comes from the BSTR itself. Measured up to the first NUL, the view would never hold
  // the NUL that the last check looks for.
  const std::wstring_view name(given, SysStringLen(given));
  KX_REQUIRE(emptyTaken || !name.empty(),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
  KX_REQUIRE(name.find(L'\0') == std::wstring_view::npos,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"a text that holds no NUL"));
  return S_OK;
}

HRESULT KxRefuseSourceName(HRESULT failure, std::wstring_view argument) {
  return KxExplainRefusal(failure, argument, KxArgumentFault::kWrongKind,
                          L"the name of a document that can be opened");
}

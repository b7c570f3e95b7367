/*
 * Reads a client's collection into occurrence paths and words the refusal when that fails.
 */
#include "components/base/occurrence_lists.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "core/arguments/occurrences.h"
#include "core/explained_refusal.h"

HRESULT KxReadOccurrenceList(ObjectCollection* occurrences, std::vector<RDxOccurrencePath>& paths) {
  KX_REQUIRE(occurrences, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  constexpr std::wstring_view kKind = L"a collection of occurrences";
  const HRESULT got = KxGetOccurrencePaths(occurrences, paths);
  // E_NOINTERFACE is turned into E_INVALIDARG as a wrong kind of argument; other failures go to
  // KxExplainRefusal with their own code.
  KX_REQUIRE(got != E_NOINTERFACE,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, kKind));
  KX_REQUIRE(SUCCEEDED(got), KxExplainRefusal(got, {}, KxArgumentFault::kWrongKind, kKind));
  return S_OK;
}

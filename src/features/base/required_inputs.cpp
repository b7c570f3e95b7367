/*
 * Walks the given pointers in order and stops at the first null one, and lets an assembly's
 * operation through only when it is a cut.
 */
#include "features/base/required_inputs.h"

#include "apikit/argument_refusal.h"
#include "idl/features/codes.h"

HRESULT KxRequireGivenInputs(
    std::initializer_list<std::pair<const void*, std::wstring_view>> inputs) {
  for (const auto& [input, argument] : inputs) {
    if (!input) {
      return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven);
    }
  }
  return S_OK;
}

HRESULT KxRequireCutOfAssembly(bool part, LONG operation) {
  // A part passes with any code, even an unknown one; nothing here checks it.
  if (part || operation == kCutOperation) {
    return S_OK;
  }
  return KxRefuseArgument(E_INVALIDARG, L"operation", KxArgumentFault::kUnknownCode,
                          L"an assembly takes only a cut");
}

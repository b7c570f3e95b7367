#include "sketch/base/sketch_argument.h"

#include "apikit/argument_refusal.h"

HRESULT KxRequireGiven(std::initializer_list<KxSketchArgument> arguments) {
  for (const KxSketchArgument& argument : arguments) {
    if (!argument.object)
      return KxRefuseArgument(E_INVALIDARG, argument.name, KxArgumentFault::kNotGiven);
  }
  return S_OK;
}

HRESULT KxExplainTransientRead(IUnknown* object, HRESULT read, std::wstring_view argument) {
  using enum KxArgumentFault;
  if (SUCCEEDED(read))
    return read;
  return KxRefuseArgument(read, argument, object ? kWrongKind : kNotGiven);
}

#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/com.h"

// An object that a client passes to a sketch, with its name in the interface, which a refusal of
// it gives.
struct KxSketchArgument {
  IUnknown* object;
  std::wstring_view name;
};

// E_INVALIDARG for the first argument that is not given, which the refusal names.
HRESULT KxRequireGiven(std::initializer_list<KxSketchArgument> arguments);

// What reading the transient value of `object`, passed as `argument`, answered (`read`), saying
// why when it failed: nothing was given, or an object of another kind.
HRESULT KxExplainTransientRead(IUnknown* object, HRESULT read, std::wstring_view argument);

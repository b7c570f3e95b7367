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

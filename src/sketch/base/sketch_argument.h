#pragma once

#include <string_view>

#include "platform/com.h"

// An object that a client passes to a sketch, with its name in the interface, which a refusal of
// it gives.
struct KxSketchArgument {
  IUnknown* object;
  std::wstring_view name;
};

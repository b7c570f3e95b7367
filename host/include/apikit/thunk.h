#pragma once

#include <cstddef>
#include <cstring>
#include <utility>

#include "platform/com.h"

template <typename Value>
Value KxLoadArgument(const void* address) {
  Value value;
  std::memcpy(&value, address, sizeof value);
  return value;
}

// Calls a slot of an interface pointer, relying on COM's binary layout. Every pointer is passed as
// `void*`, so a few hundred instances serve all members.
template <typename... Parameters>
HRESULT KxThunk(void* instance, size_t slot, [[maybe_unused]] void* const* arguments) {
  using Function = HRESULT (*)(void*, Parameters...);
  const Function function = KxLoadArgument<const Function*>(instance)[slot];
  return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
    return function(instance, KxLoadArgument<Parameters>(arguments[kIndex])...);
  }
  (std::index_sequence_for<Parameters...>{});
}

#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>
#include <vector>

#include "apikit/description.h"
#include "apikit/dispatch/argument.h"

// One late-bound call of a member: its arguments, converted, and its result.
class KxCall {
 public:
  explicit KxCall(const KxMemberDescription& member) : member_(member) {}

  // Matches the client's arguments to the parameters. Fails with a DISP_E_ code, and then tells
  // which argument is at fault, if one is.
  HRESULT Bind(const DISPPARAMS& given, UINT* wrongArgument);

  // The member's own HRESULT. `result` may be null.
  HRESULT Run(void* instance, VARIANT* result);

 private:
  HRESULT BindNamed(DISPID name, VARIANT& source);

  // Most members take a few arguments, which are then kept without an allocation.
  static constexpr size_t kArgumentsInPlace = 8;

  const KxMemberDescription& member_;
  alignas(KxArgument) std::array<std::byte, kArgumentsInPlace * sizeof(KxArgument)> place_;
  std::pmr::monotonic_buffer_resource memory_{place_.data(), place_.size()};
  std::pmr::vector<KxArgument> arguments_{&memory_};
};

#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

#include "apikit/early_return.h"
#include "workfeatures/base/inputs.h"

// Reads the arguments of one way of placing, for its Add member and its SetBy member alike.
template <class Placement, class... Parameters>
using KxPlacementReader = HRESULT (*)(const KxWorkInputs&, Placement&, Parameters...);

template <class Placement, class... Parameters>
HRESULT KxReadPlacement(CCalvoraPvtFactory& factory, const KxInputRules& rules,
                        KxPlacementReader<Placement, Parameters...> read, Placement& placement,
                        std::type_identity_t<Parameters>... arguments) {
  constexpr bool kAnyComponent = std::same_as<Placement, KxPlaneBy::Fixed> ||
                                 std::same_as<Placement, KxAxisBy::Fixed> ||
                                 std::same_as<Placement, KxPointBy::Fixed> ||
                                 std::same_as<Placement, KxPlaneBy::PlaneAndOffset>;
  KxWorkInputs inputs(factory, rules);
  KX_TRY(inputs.Open(kAnyComponent));
  return read(inputs, placement, arguments...);
}

// The names that the interfaces give the arguments of one way of placing, in their order.
using KxArgumentNames = std::span<const std::wstring_view>;

// E_INVALIDARG, which names the first argument that is not `given`; else S_OK.
HRESULT KxRequireGivenAt(std::span<const bool> given, KxArgumentNames names);

// E_INVALIDARG, which names the first object among the arguments that is null; else S_OK.
template <class... Arguments>
HRESULT KxRequireGiven(KxArgumentNames names, const Arguments&... arguments) {
  const auto isGiven = []<class Argument>(const Argument& argument) {
    if constexpr (std::is_pointer_v<Argument>) {
      return argument != nullptr;
    } else {
      return true;
    }
  };
  const std::array<bool, sizeof...(Arguments)> given = {isGiven(arguments)...};
  return KxRequireGivenAt(given, names);
}

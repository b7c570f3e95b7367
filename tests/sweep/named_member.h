#pragma once

#include <span>
#include <string_view>

#include "sweep/target.h"

// A member named under the interface that declares it, as the lists of those still excused
// name them.
struct NamedMember {
  std::wstring_view interfaceName;
  std::wstring_view member;
};

bool IsNamed(std::span<const NamedMember> list, const Target& target);

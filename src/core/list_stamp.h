#pragma once

#include <cstdint>

// When a collection made a list of its entries: the revision of the store, and the part
// representation in which the API was working. A list made at the stamp that holds now is the one
// that listing again would make.
struct KxListStamp {
  std::uint64_t revision = 0;
  std::uint32_t representation = 0;

  static KxListStamp Now();

  bool operator==(const KxListStamp&) const = default;
};

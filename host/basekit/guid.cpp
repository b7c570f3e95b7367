/*
 * Fills GUIDs with random bits and orders them by their raw bytes in memory.
 */
#include "basekit/guid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>

void UTxGUID::Randomize() {
  std::random_device source;
  // The words must together match GUID in size, as bit_cast demands.
  std::array<std::uint32_t, sizeof(GUID) / sizeof(std::uint32_t)> words;
  std::ranges::generate(words, std::ref(source));
  guid_ = std::bit_cast<GUID>(words);
}

std::strong_ordering UTxGUID::Compare(const UTxGUID& other) const {
  return std::memcmp(&guid_, &other.guid_, sizeof(GUID)) <=> 0;
}

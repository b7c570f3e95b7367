#pragma once

#include <compare>
#include <cstdint>
#include <vector>

// Names a feature, and for a pattern the element of it.
struct NMxFeatureId {
  std::uint32_t nodeId = 0;
  std::uint32_t arrayElementId = 0;

  std::uint32_t NodeId() const { return nodeId; }
  bool operator==(const NMxFeatureId&) const = default;
};

using NMxFeatureIds = std::vector<NMxFeatureId>;

// Where on the solid that a feature made an entity lies.
enum class NMxRole { kWhole, kStart, kEnd, kSide, kFarRim };

// Says how a face, loop, edge or vertex came about, so it stays the same when its body is rebuilt.
struct NMxName {
  std::uint32_t feature = 0;
  NMxRole role = NMxRole::kWhole;
  std::uint32_t source = 0;  // The id of the curve that it comes from; for a cap, its region.

  auto operator<=>(const NMxName&) const = default;
};

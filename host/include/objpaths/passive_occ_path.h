#pragma once

#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/export.h"

class FBxPath;
class RSeDatabase;

// A path of occurrences as plain numbers: the node id of each instance, outermost first.
class KX_HOST_API RDxPassiveOccPath {
 public:
  using Ids = std::vector<std::uint32_t>;

  RDxPassiveOccPath() = default;
  explicit RDxPassiveOccPath(Ids ids) : ids_(std::move(ids)) {}

  bool IsEmpty() const { return ids_.empty(); }
  const Ids& GetIds() const { return ids_; }

  // The path that these numbers spell from the root of `start`.
  FBxPath ConvertTo(RSeDatabase& start) const;

  auto operator<=>(const RDxPassiveOccPath&) const = default;

 private:
  Ids ids_;
};

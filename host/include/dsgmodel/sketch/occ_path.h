#pragma once

#include <compare>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "geomlib/matrix.h"
#include "paramcore/node.h"
#include "platform/export.h"

class RDxPlanarSketch;
class RDxRigidSetInstance2;

// The block instances through which something is seen from a sketch, the outermost first. Empty
// for what lies in the sketch itself. It keeps its identity and order when an instance is deleted.
class KX_HOST_API RDxSketchOccPath {
 public:
  using Instances = std::vector<RSeFatTransactedRef>;

  RDxSketchOccPath() = default;
  explicit RDxSketchOccPath(Instances instances) : instances_(std::move(instances)) {}

  // The reverse of `GetPassivePath`. An id that names no instance makes a path that is not valid.
  RDxSketchOccPath(const RDxFragment& fragment, std::span<const RDxNodeId> ids);

  const Instances& Entries() const { return instances_; }
  bool empty() const { return instances_.empty(); }
  std::size_t size() const { return instances_.size(); }

  // Null beyond the end, and for an instance that is gone.
  RDxRigidSetInstance2* At(std::size_t index) const;

  // Whether every instance is still there.
  bool IsValid() const;

  RDxSketchOccPath Prefix(std::size_t length) const;
  RDxSketchOccPath operator+(const RDxSketchOccPath& inner) const;

  // The sketch that holds the outermost instance; null for a path that is empty or not valid.
  RDxPlanarSketch* GetSketch() const;

  // These two are for a valid path. The transform leads from the innermost definition outwards.
  ZmGeMatrix2d NetTransform() const;
  std::vector<RDxNodeId> GetPassivePath() const;

  // Entry by entry, a prefix first.
  std::strong_ordering operator<=>(const RDxSketchOccPath& other) const = default;

 private:
  Instances instances_;
};

/*
 * Holds a chain of block instances from the outermost inwards, each lying in the definition that
 * the one before it shows. An id that does not fit leaves a null entry, which keeps the length but
 * makes the path invalid.
 */
#include "dsgmodel/sketch/occ_path.h"

#include <algorithm>

#include "dsgmodel/sketch/block.h"

RDxSketchOccPath::RDxSketchOccPath(const RDxFragment& fragment, std::span<const RDxNodeId> ids) {
  for (const RDxNodeId id : ids) {
    auto* instance = KxMetaCast<RDxRigidSetInstance2>(fragment.GetNode(id));
    // For the first id, size() - 1 wraps round to the largest value, which At answers with null:
    // no outer instance.
    const RDxRigidSetInstance2* outer = At(size() - 1);
    const bool nests = !instance || !outer || instance->GetPlanarSketch() == outer->GetDefinition();
    instances_.emplace_back(nests ? instance : nullptr);
  }
}

RDxRigidSetInstance2* RDxSketchOccPath::At(std::size_t index) const {
  return index < size() ? instances_[index].As<RDxRigidSetInstance2>() : nullptr;
}

bool RDxSketchOccPath::IsValid() const {
  // An empty path is valid, which is why GetSketch tests for emptiness as well.
  return std::ranges::all_of(instances_, &RSeFatTransactedRef::As<RDxRigidSetInstance2>);
}

RDxSketchOccPath RDxSketchOccPath::Prefix(std::size_t length) const {
  return RDxSketchOccPath(
      Instances(instances_.begin(), instances_.begin() + std::min(length, size())));
}

RDxSketchOccPath RDxSketchOccPath::operator+(const RDxSketchOccPath& inner) const {
  Instances joined = instances_;
  joined.insert(joined.end(), inner.instances_.begin(), inner.instances_.end());
  return RDxSketchOccPath(std::move(joined));
}

RDxPlanarSketch* RDxSketchOccPath::GetSketch() const {
  return !empty() && IsValid() ? At(0)->GetPlanarSketch() : nullptr;
}

ZmGeMatrix2d RDxSketchOccPath::NetTransform() const {
  ZmGeMatrix2d transform;
  for (std::size_t index = 0; index < size(); ++index) {
    // The innermost transform stands rightmost and so acts first on a point, carrying it outwards
    // one instance at a time. Every entry must resolve, as it is used without a test.
    transform = transform * At(index)->GetInstanceTransform();
  }
  return transform;
}

std::vector<RDxNodeId> RDxSketchOccPath::GetPassivePath() const {
  std::vector<RDxNodeId> ids;
  for (std::size_t index = 0; index < size(); ++index) {
    ids.push_back(At(index)->GetNodeId());
  }
  return ids;
}

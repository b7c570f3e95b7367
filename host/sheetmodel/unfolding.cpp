/*
 * Keeps the bends and sketches of unfold and refold features as dependencies of small set nodes,
 * and finds the constraint that ties a sketch to its copy. Bends are read from the feature's state
 * to its set, and from there record by record. Deleted items are filtered out on reading, so a
 * list can be shorter than the one its set was made with.
 */
#include "sheetmodel/unfolding.h"

#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(MBxBendSet);
RSE_DEFINE_OBJECT(MBxUnconsumedSketchXformStateSet);
RSE_DEFINE_OBJECT(MBxURCopySketchConstraint);

namespace {

// Keeps the order of first appearance and drops deleted items, other kinds and repeats.
template <class Kind>
std::vector<Kind*> LiveDependencies(const RDxNode& node) {
  std::vector<Kind*> found;
  for (RDxNode* input : node.Dependencies()) {
    auto* item = KxMetaCast<Kind>(input);
    if (item && !item->IsDeleted() && std::ranges::find(found, item) == found.end()) {
      found.push_back(item);
    }
  }
  return found;
}

// False means a deleted feature or one of another kind. True with an empty list means the right
// kind without bends. The list is cleared first, so old content never survives.
bool ReadBends(const RDxFeature& feature, const UTxGUID& kind, std::vector<MBxAPIBend>& bends) {
  bends.clear();
  if (feature.IsDeleted() || feature.GetTemplateGUID() != kind) {
    return false;
  }
  if (const MBxBendSet* set = feature.GetState(MBxUnfoldingStates::kBends)) {
    for (const MBxBendRecord* record : set->GetBends()) {
      bends.push_back(MBxReadBend(*record));
    }
  }
  return true;
}

}  // namespace

MBxBendSet::MBxBendSet(const std::vector<MBxBendRecord*>& bends) {
  for (MBxBendRecord* bend : bends) {
    AddDependency(bend);
  }
}

std::vector<MBxBendRecord*> MBxBendSet::GetBends() const {
  std::vector<MBxBendRecord*> bends = LiveDependencies<MBxBendRecord>(*this);
  // A record that no longer has a feature is dropped here, though it is not deleted itself.
  std::erase_if(bends, [](const MBxBendRecord* bend) { return !bend->GetFeature(); });
  return bends;
}

MBxUnconsumedSketchXformStateSet::MBxUnconsumedSketchXformStateSet(
    const std::vector<RDxPlanarSketch*>& sketches) {
  for (RDxPlanarSketch* sketch : sketches) {
    AddDependency(sketch);
  }
}

std::vector<RDxPlanarSketch*> MBxUnconsumedSketchXformStateSet::GetSketches() const {
  return LiveDependencies<RDxPlanarSketch>(*this);
}

MBxURCopySketchConstraint::MBxURCopySketchConstraint(RDxFeature& feature, RDxPlanarSketch& source,
                                                     RDxPlanarSketch& copy)
    : feature_(this, &feature), source_(this, &source), copy_(this, &copy) {}

// Reports the copy alone, since the feature and the source are merely referred to.
RDxNodes MBxURCopySketchConstraint::GetOwnedNodes() const {
  RDxPlanarSketch* copy = GetCopiedSketch();
  return copy ? RDxNodes{copy} : RDxNodes{};
}

// Both ends must match, because several features may each have a copy of the same source.
MBxURCopySketchConstraint* MBxGetCopyConstraintOf(const RDxPlanarSketch& source,
                                                  const RDxFeature& feature) {
  for (RDxNode* dependent : source.Dependents()) {
    auto* constraint = KxMetaCast<MBxURCopySketchConstraint>(dependent);
    if (constraint && !constraint->IsDeleted() && constraint->GetSourceSketch() == &source &&
        constraint->GetFeature() == &feature) {
      return constraint;
    }
  }
  return nullptr;
}

MBxURCopySketchConstraint* MBxGetCopyConstraintOfCopy(const RDxPlanarSketch& copy) {
  for (RDxNode* dependent : copy.Dependents()) {
    auto* constraint = KxMetaCast<MBxURCopySketchConstraint>(dependent);
    // The check of the copied end passes over constraints in which this sketch is the source.
    if (constraint && !constraint->IsDeleted() && constraint->GetCopiedSketch() == &copy) {
      return constraint;
    }
  }
  return nullptr;
}

bool MBxGetAPIBendsFromUnfoldFeature(const RDxFeature& feature, std::vector<MBxAPIBend>& bends) {
  return ReadBends(feature, MBxUnfold::g_guid, bends);
}

bool MBxGetAPIBendsFromRefoldFeature(const RDxFeature& feature, std::vector<MBxAPIBend>& bends) {
  return ReadBends(feature, MBxRefold::g_guid, bends);
}

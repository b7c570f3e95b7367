#include "dsgmodel/features/patterns/base/pattern.h"

#include <vector>

#include "dsgmodel/body.h"
#include "dsgmodel/features/patterns/mirror/mirror_pattern.h"
#include "dsgmodel/features/patterns/move.h"
#include "modelquery/apart.h"

namespace {

// Whether a feature takes the whole body elsewhere, rather than adding to it or cutting it.
bool MovesWholeBody(const RDxFeature& feature) {
  if (KxIsA<RDxMoveFeature>(&feature)) {
    return true;
  }
  const auto* mirror = KxMetaCast<RDxMirrorPattern>(&feature);
  return mirror && mirror->IsPatternOfPart() && mirror->RemovesOriginal();
}

// Whether the body was taken elsewhere between a feature that it copies and the pattern: the
// feature's own solid then no longer stands where the body has it.
bool IsMovedSince(const RDxBody& body, const RDxFeature& seed, const RDxPattern& pattern) {
  bool since = false;
  for (const RDxFeature* feature : body.GetFeatures()) {
    if (feature == &pattern) {
      return false;
    }
    if (feature == &seed) {
      since = true;
    } else if (since && feature->IsUnsuppressed() && MovesWholeBody(*feature)) {
      return true;
    }
  }
  return false;
}

}  // namespace

// A copy is the rigid image of what it copies: of the patterned features that make this body's
// solid, or of the body itself for a pattern of the part. The copies are exact only where they lie
// apart from one another and from the body.
RDxShapeAfter RDxPattern::GetShapeAfter(const RDxBody& body, const MIxShape& before) const {
  // A boundary is kept and not applied, and new solids are not this body's.
  if (HasBoundary() || CreateNewSolids()) {
    return RDxShapeAfter::Unknown();
  }
  std::vector<ZmGeMatrix3d> motions;
  for (std::size_t occurrence = 1; occurrence <= GetOccurrenceCount(); ++occurrence) {
    if (IsOccurrenceSuppressed(occurrence)) {
      continue;
    }
    const std::optional<ZmGeMatrix3d> motion = GetOccurrenceTransform(occurrence);
    if (!motion) {
      return RDxShapeAfter::Unknown();
    }
    // The first occurrence is the seed itself, unless it is moved from the seed, as one on the
    // first point of a sketch is when the base point lies elsewhere.
    if (occurrence > 1 || !(*motion == ZmGeMatrix3d::kIdentity)) {
      motions.push_back(*motion);
    }
  }
  if (IsPatternOfPart()) {
    const auto* mirror = KxMetaCast<RDxMirrorPattern>(this);
    if (mirror && mirror->RemovesOriginal()) {
      return motions.size() == 1 ? RDxShapeAfter::Made(before.RigidImage(motions.front()))
                                 : RDxShapeAfter::Unknown();
    }
    const MIxShape* const seeds[] = {&before};
    return RDxShapeAfter::Made(MIxJoinCopies(before, seeds, motions));
  }
  std::vector<MIxShape> tools;
  for (RDxNode* node : GetFeatures()) {
    const auto* feature = KxMetaCast<RDxFeature>(node);
    if (!feature || feature->GetOutputBody() != &body) {
      continue;
    }
    const std::optional<RDxOperationEnum>& operation = feature->GetOperation();
    if (operation != RDxOperationEnum::kJoin && operation != RDxOperationEnum::kNewBody) {
      return RDxShapeAfter::Unknown();
    }
    std::optional<MIxShape> tool = feature->MakeToolShape();
    if (!tool || IsMovedSince(body, *feature, *this)) {
      return RDxShapeAfter::Unknown();
    }
    tools.push_back(std::move(*tool));
  }
  std::vector<const MIxShape*> seeds;
  for (const MIxShape& tool : tools) {
    seeds.push_back(&tool);
  }
  return RDxShapeAfter::Made(MIxJoinCopies(before, seeds, motions));
}

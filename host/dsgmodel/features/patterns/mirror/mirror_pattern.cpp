/*
 * Treats a mirror as a pattern of two occurrences: the original in place and its reflection in a
 * plane taken from a work plane or a face.
 */
#include "dsgmodel/features/patterns/mirror/mirror_pattern.h"

#include "dsgmodel/topology_sets.h"

RSE_DEFINE_OBJECT(RDxMirrorPattern);

RDxMirrorPattern::RDxMirrorPattern() : RDxPattern(RDxMirror::kTemplate) {}

std::optional<ZmGePlane> RDxMirrorPattern::GetMirrorPlane() const {
  if (const auto* plane = KxMetaCast<RDxPlane>(GetState(kPlane))) {
    return plane->GetPlane();
  }
  if (const auto* faces = KxMetaCast<RDxFaceSet>(GetState(kPlane))) {
    const std::vector<MIxFACE> found = faces->GetFaces();
    // Several faces name no single plane, and a curved face has none, so both give nullopt.
    if (found.size() == 1 && found.front().Plane()) {
      return *found.front().Plane();
    }
  }
  return std::nullopt;
}

std::size_t RDxMirrorPattern::GetOccurrenceCount() const {
  return 2;
}

std::optional<ZmGeMatrix3d> RDxMirrorPattern::GetOccurrenceTransform(std::size_t occurrence) const {
  // The original needs no plane and keeps its transform even when the plane is gone.
  if (occurrence == 1) {
    return ZmGeMatrix3d::kIdentity;
  }
  const std::optional<ZmGePlane> plane = GetMirrorPlane();
  if (occurrence != 2 || !plane || !plane->isValid()) {
    return std::nullopt;
  }
  return ZmGeMatrix3d::reflection(plane->pointOnPlane(), plane->normal());
}

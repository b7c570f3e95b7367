#include "dsgmodel/features/feature_faces.h"

#include <algorithm>

#include "dsgmodel/body.h"
#include "geomlibx/surfaces.h"

// The faces of a body of many holes are not all listed to find those of one: the shape finds a
// feature's among its names.
std::vector<MIxENTITY> RDxKxUtil::GetFacesOf(const RDxFeature& feature) {
  std::vector<MIxENTITY> faces;
  for (const RDxBody* body : feature.GetOutputBodies()) {
    const MIxShape* shape = body->GetShape();
    if (!shape || !body->GetEntity()) {
      continue;
    }
    for (const MIxShape::Index index : shape->MadeBy(MIxKind::kFace, feature.GetNodeId())) {
      const NMxName& name = (*shape)[index].name;
      const std::vector<MIxShape::Index> namesakes = shape->Match(MIxKind::kFace, name);
      const auto rank =
          static_cast<std::size_t>(std::ranges::find(namesakes, index) - namesakes.begin());
      faces.emplace_back(*body, MIxKind::kFace, name, rank);
    }
  }
  return faces;
}

bool RDxKxUtil::AreFacesKnown(const RDxFeature& feature) {
  if (!feature.IsHealthy()) {
    return false;
  }
  for (const RDxBody* body : feature.GetOutputBodies()) {
    if (body->IsPresent() && !body->GetShape()) {
      return false;
    }
  }
  return true;
}

std::vector<MIxENTITY> RDxKxUtil::GetFacesOfType(const RDxFeature& feature, FaceQueryType type) {
  constexpr NMxRole kRoleOfType[] = {NMxRole::kStart, NMxRole::kEnd, NMxRole::kSide};
  const NMxRole role = kRoleOfType[static_cast<std::size_t>(type)];
  std::vector<MIxENTITY> faces = GetFacesOf(feature);
  std::erase_if(faces, [role](const MIxENTITY& face) { return face.Name().role != role; });
  return faces;
}

ZmGeBoundBlock3d RDxKxUtil::GetBoundsOf(std::span<const MIxENTITY> faces) {
  return GetBoundsOf(faces, ZmGeMatrix3d());
}

// A face of this modeler is ruled between its edges, or else has none and is its whole body.
ZmGeBoundBlock3d RDxKxUtil::GetBoundsOf(std::span<const MIxENTITY> faces,
                                        const ZmGeMatrix3d& placement) {
  ZmGeBoundBlock3d bounds;
  for (const MIxENTITY& face : faces) {
    const std::vector<MIxEDGE> edges = face.Related<MIxEDGE>();
    for (const MIxEDGE& edge : edges) {
      // A placeholder has no curve, and widens nothing.
      if (const ZmGeCurve3d* curve = edge.Curve()) {
        const auto placed = curve->clone();
        placed->transformBy(placement);
        bounds.add(placed->orthoBoundBlock());
      }
    }
    if (face && edges.empty()) {
      ZmGeBoundBlock3d whole = face.Body()->GetShape()->Bounds();
      bounds.add(whole.transformBy(placement));
    }
    // A cone bounded by one circle, as a drill point is, ends in its apex, which no edge reaches.
    const ZmGeRoundSurface* round = MIxFACE(face).RoundSurface();
    if (edges.size() == 1 && round && round->type() == ZmGeEntityKind::kCone) {
      bounds.add(placement * static_cast<const ZmGeCone*>(round)->apex());
    }
  }
  return bounds;
}

/*
 * Flattens a browser group into its features, then gathers over them the faces, the output bodies
 * or the bounds. The bounds are taken from the gathered faces, so they follow the same walk.
 */
#include "dsgmodel/features/group_faces.h"

#include <algorithm>

#include "dsgmodel/feature.h"
#include "dsgmodel/features/feature_faces.h"

namespace {

// The features under the group, those of groups within it in their place.
void CollectFeatures(const RDxBrowserCollector& group, std::vector<const RDxFeature*>& features) {
  // Depth first, in member order: a group of A, an inner group of B and C, then D gives A, B, C,
  // D. Members of other kinds are passed over.
  for (const RDxNode* member : group.GetChildren()) {
    if (const auto* feature = KxMetaCast<RDxFeature>(member)) {
      features.push_back(feature);
    } else if (const auto* inner = KxMetaCast<RDxBrowserCollector>(member)) {
      CollectFeatures(*inner, features);
    }
  }
}

std::vector<const RDxFeature*> FeaturesOf(const RDxBrowserCollector& group) {
  std::vector<const RDxFeature*> features;
  CollectFeatures(group, features);
  return features;
}

}  // namespace

std::vector<MIxENTITY> RDxKxUtil::GetFacesOfGroup(const RDxBrowserCollector& group) {
  std::vector<MIxENTITY> faces;
  for (const RDxFeature* feature : FeaturesOf(group)) {
    const std::vector<MIxENTITY> own = GetFacesOf(*feature);
    faces.insert(faces.end(), own.begin(), own.end());
  }
  return faces;
}

RDxBodies RDxKxUtil::GetBodiesOfGroup(const RDxBrowserCollector& group) {
  RDxBodies bodies;
  for (const RDxFeature* feature : FeaturesOf(group)) {
    for (RDxBody* body : feature->GetOutputBodies()) {
      // Features may share a body: outputs X, then X and Y, give X, Y, in the order first met.
      if (std::ranges::find(bodies, body) == bodies.end()) {
        bodies.push_back(body);
      }
    }
  }
  return bodies;
}

ZmGeBoundBlock3d RDxKxUtil::GetBoundsOfGroup(const RDxBrowserCollector& group) {
  return GetBoundsOf(GetFacesOfGroup(group));
}

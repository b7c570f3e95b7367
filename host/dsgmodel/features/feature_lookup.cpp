/*
 * Finds nodes again from stored ids and names: a feature from a list of ids, and the sketch curve
 * behind a side face. A lookup that matches nothing answers null.
 */
#include "dsgmodel/features/feature_lookup.h"

#include "dsgmodel/sketch/curve2.h"
#include "paramcore/fragment.h"

RDxFeature* RDxFeatureUtil::GetFeatureFromRootFragment(const RDxFragment& root,
                                                       const NMxFeatureIds& ids) {
  return ids.empty() ? nullptr : KxMetaCast<RDxFeature>(root.GetNode(ids.front().NodeId()));
}

// Ids are tried in order, and the first feature whose fragment sits directly in the outer node
// wins.
RDxFeature* RDxFeatureUtil::GetNestedFeature(const RDxNode& outer, const NMxFeatureIds& ids) {
  for (const NMxFeatureId& id : ids) {
    auto* feature = KxMetaCast<RDxFeature>(outer.Database()->FindByNumber(id.NodeId()));
    if (feature && feature->GetFragment()->GetContainer() == &outer) {
      return feature;
    }
  }
  return nullptr;
}

RDxCurve2* RDxKxUtil::GetProgenitorCurveForLateralFace(const MIxFACE& face,
                                                       const RDxFeature& feature) {
  if (face.Name().role != NMxRole::kSide) {
    return nullptr;
  }
  auto* curve = KxMetaCast<RDxCurve2>(feature.Database()->FindByNumber(face.Name().source));
  // A curve that the feature does not depend on is turned away, even if its number matches.
  return curve && RDxFragment::IsNodePredecessor(*curve, feature) ? curve : nullptr;
}

// The reference features that a derived part brings: one for each body of the source that its tree
// includes, which stands for that body in the part. Its bodies are measured where the source has
// them, so a solid's feature starts no body; as work surfaces, each feature starts a sheet with
// the body's moved faces. A derived assembly brings one for each occurrence that it includes.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "apikit/early_return.h"
#include "compmodel/derived_components.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "paramcore/fragment.h"

namespace {

// The source's bodies that the tree includes, in its order.
std::vector<RDxBody*> IncludedBodies(const RDxPart& source, const KxDerivedPartTree& tree) {
  std::vector<RDxBody*> bodies;
  const KxDerivedNode* folder = tree.Folder(KxDerivedFolder::kBodies);
  if (!folder) {
    return bodies;
  }
  for (const KxDerivedNode& leaf : folder->children) {
    auto* body = KxMetaCast<RDxBody>(source.GetFragment()->GetNode(leaf.source));
    if (body && !body->IsDeleted() && leaf.kind == KxDerivedKind::kBody && leaf.IsBrought()) {
      bodies.push_back(body);
    }
  }
  return bodies;
}

// The faces of the body moved by the motion, as a sheet that the feature made; nothing for a
// motion that stretches or shears, or a body whose shape is not known. Where the source's solid
// joins others that it touches, the sheet keeps the area of all their faces.
std::optional<MIxShape> SheetOf(const RDxBody& body, const RDxFeature& feature,
                                const ZmGeMatrix3d& motion) {
  const RDxMeasuredShape measured =
      body.IsPresent() && body.IsHealthy() ? body.GetMeasuredShape() : RDxMeasuredShape();
  const std::optional<MIxShape> moved =
      measured.get() ? measured.get()->SimilarImage(motion) : std::nullopt;
  if (!moved) {
    return std::nullopt;
  }
  // Its faces are the feature's, as those of a body that it makes: names of the source's features
  // would stand for others here.
  MIxShape sheet({NMxFeatureId{feature.GetNodeId(), 0}});
  sheet.Reserve(moved->Size());
  for (MIxShape::Index index = MIxShape::kBodyIndex + 1; index < moved->Size(); ++index) {
    MIxElement element = (*moved)[index];
    element.name.feature = feature.GetNodeId();
    sheet.Add(std::move(element));
  }
  sheet.SetPrecision(moved->Precision());
  return sheet;
}

bool IsSameShape(const MIxShape* now, const std::optional<MIxShape>& wanted) {
  if (!now || !wanted) {
    return !now && !wanted;
  }
  const ZmGeBoundBlock3d box = now->Bounds();
  const ZmGeBoundBlock3d other = wanted->Bounds();
  return now->Size() == wanted->Size() && now->Area() == wanted->Area() &&
         box.minPoint == other.minPoint && box.maxPoint == other.maxPoint &&
         now->FeatureIdStack() == wanted->FeatureIdStack();
}

// Gives the feature's sheet the moved faces of its body, where they differ.
HRESULT FollowSheet(RDxFeature& feature, const RDxBody& source, const ZmGeMatrix3d& motion) {
  KX_TRY(feature.StartBody(false));
  RDxBody* sheet = feature.GetStartedBody();
  KX_REQUIRE(sheet, E_FAIL);
  if (!sheet->IsFlagOn(RDxBody::kDerivedFlag)) {
    sheet->SetFlag(RDxBody::kDerivedFlag, true);
    sheet->SetName(source.GetName());
  }
  std::optional<MIxShape> wanted = SheetOf(source, feature, motion);
  if (!IsSameShape(sheet->GetShape(), wanted)) {
    sheet->SetShape(std::move(wanted));
  }
  return S_OK;
}

RDxFeature* CreateFeature(RDxDerivedPart& derived, RDxBody& source) {
  auto* feature = derived.GetFragment()->Create<RDxFeature>(RDxDerivedPartFeature::kTemplate);
  feature->RemoveFromBrowser();
  derived.AddDependency(feature);
  feature->ShowInBrowser(&derived);
  derived.SetSourceOf(*feature, source);
  return feature;
}

}  // namespace

RDxNodes RDxKxUtil::GetReferenceFeatureNodes(const RDxDerivedPart& derived) {
  RDxNodes nodes;
  for (RDxFeature* feature : RDxFragment::GetImmediateKindOfPredecessors<RDxFeature>(derived)) {
    if (feature->IsDeleted()) {
      continue;
    }
    nodes.push_back(feature);
    if (RDxBody* sheet = feature->GetStartedBody())
      nodes.push_back(sheet);
  }
  return nodes;
}

HRESULT RDxKxUtil::BringReferenceFeatures(RDxDerivedPart& derived, const RDxPart& source,
                                          const ZmGeMatrix3d& motion) {
  const KxDerivedPartTree& tree = derived.GetTree();
  const bool surfaces = tree.workingBody;
  // What it brought before, by source body; a feature of the other sort is made again.
  std::map<const RDxNode*, RDxFeature*> brought;
  RDxNodes gone;
  for (RDxFeature* feature : RDxFragment::GetImmediateKindOfPredecessors<RDxFeature>(derived)) {
    if (feature->IsDeleted())
      continue;
    const RDxNode* original = derived.GetSourceOf(*feature);
    if (original && feature->IsSurfaceFeature() == surfaces &&
        brought.emplace(original, feature).second) {
      continue;
    }
    gone.push_back(feature);
  }
  std::vector<RDxFeature*> kept;
  for (RDxBody* body : IncludedBodies(source, tree)) {
    const auto found = brought.find(body);
    RDxFeature* feature = found == brought.end() ? CreateFeature(derived, *body) : found->second;
    if (found != brought.end())
      brought.erase(found);
    kept.push_back(feature);
    if (surfaces)
      KX_TRY(FollowSheet(*feature, *body, motion));
  }
  for (const auto& [original, feature] : brought) {
    gone.push_back(feature);
  }
  RDxNodes deleted;
  for (RDxNode* node : gone) {
    // The derived part would go with an input that is deleted.
    derived.RemoveDependency(node);
    derived.ForgetBrought(*node);
    deleted.push_back(node);
    if (RDxBody* sheet = static_cast<RDxFeature*>(node)->GetStartedBody())
      deleted.push_back(sheet);
  }
  KX_TRY(deleted.empty() ? S_OK : RDxFragment::DeleteNodes(deleted));
  // The features stand in the order of the tree's bodies, the first body's first.
  if (RDxFragment::GetImmediateKindOfPredecessors<RDxFeature>(derived) != kept) {
    for (RDxFeature* feature : kept) {
      derived.RemoveDependency(feature);
      derived.AddDependency(feature);
    }
  }
  return S_OK;
}

namespace {

void AddOccurrenceFeature(RDxDerivedAssembly& derived, const KxDerivedOccurrence& occurrence) {
  RDxFragment& fragment = *derived.GetFragment();
  auto* feature = fragment.Create<RDxDerivedOccFeature>();
  feature->SetName(fragment.NextName(L"Derived Bodies"));
  feature->SetOccPath(occurrence.path);
  auto* collector = fragment.Create<RDxDerivedOccDataCollector>();
  collector->SetDependencies({feature});
  derived.AddDependency(collector);
  collector->ShowInBrowser(&derived);
  feature->ShowInBrowser(collector);
}

}  // namespace

HRESULT RDxKxUtil::BringOccurrenceFeatures(RDxDerivedAssembly& derived) {
  // What it brought before, by path.
  std::map<std::vector<std::uint32_t>, RDxDerivedOccFeature*> brought;
  RDxNodes gone;
  for (RDxNode* node : GetDerivedAssemblyFeatures(derived)) {
    auto* feature = KxMetaCast<RDxDerivedOccFeature>(node);
    if (!feature || !brought.emplace(feature->GetOccPath().GetIds(), feature).second)
      gone.push_back(node);
  }
  derived.GetTree().bodies.ForEach([&](const KxDerivedOccurrence& occurrence) {
    if (!occurrence.IsIncludedLeaf())
      return;
    if (brought.erase(occurrence.path.GetIds()) == 0)
      AddOccurrenceFeature(derived, occurrence);
  });
  for (const auto& [path, feature] : brought) {
    gone.push_back(feature);
  }
  RDxNodes deleted;
  for (RDxNode* feature : gone) {
    for (RDxNode* user : feature->Dependents()) {
      if (!KxIsA<RDxDerivedOccDataCollector>(user))
        continue;
      // The derived assembly would go with an input that is deleted.
      derived.RemoveDependency(user);
      deleted.push_back(user);
    }
    deleted.push_back(feature);
  }
  return deleted.empty() ? S_OK : RDxFragment::DeleteNodes(deleted);
}

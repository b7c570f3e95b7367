/*
 * Keeps a shown or hidden choice on the outermost instance of a path, under the ids that lead from
 * there to the node. Reading asks each instance from the outside in and takes the first choice
 * found, then falls back on the node's own state.
 */
#include "asmmodel/occurrence_visibility.h"

#include "apikit/early_return.h"
#include "dsgmodel/occurrence_path.h"
#include "objstore/map.h"
#include "paramcore/attribute.h"

namespace {

// The instances from one on inwards, then the node.
using Way = std::vector<RDxNodeId>;

// What an assembly has chosen for the work features and sketches within one of its instances.
class RDxVisibilityChoices : public RDxAttribute {
  RSE_OBJECT(RDxVisibilityChoices, RDxAttribute);

  const bool* Find(const Way& way) const { return choices_.Find(way); }
  void Set(Way way, bool visible) { choices_.Set(std::move(way), visible); }

 private:
  RSeMap<Way, bool> choices_{this};
};

RSE_DEFINE_OBJECT(RDxVisibilityChoices);

Way WayTo(const RDxNode& node, const FBxPath& path) {
  Way way = path.PassiveOccurrencePath().GetIds();
  way.push_back(node.GetNodeId());
  return way;
}

}  // namespace

HRESULT KxGetOccurrenceVisibility(const RDxNode& node, const FBxPath& path, bool& visible) {
  const RDxOccurrencePath occurrences = RDxOccurrenceUtil::GetPath(path);
  KX_REQUIRE(occurrences.IsValid(), E_FAIL);
  Way way = WayTo(node, path);
  for (const RDxComponentInstance* instance : occurrences.GetInstances()) {
    const auto* choices = KxFindAttribute<RDxVisibilityChoices>(instance);
    if (const bool* chosen = choices ? choices->Find(way) : nullptr) {
      visible = *chosen;
      return S_OK;
    }
    // Each instance keys its choices from itself inwards. For instances A, B and node N, A is
    // asked for A, B, N and B for B, N.
    way.erase(way.begin());
  }
  const auto* feature = KxMetaCast<RDxGeometry3>(&node);
  visible = feature ? !feature->IsWorkFlagOn(RDxWorkFlag::kHidden) : node.IsSceneVisible();
  return S_OK;
}

HRESULT KxSetOccurrenceVisibility(const RDxNode& node, const FBxPath& path, bool visible) {
  const RDxOccurrencePath occurrences = RDxOccurrenceUtil::GetPath(path);
  // An empty path has no instance to carry the choice, so setting refuses it, while reading
  // answers for the node itself.
  KX_REQUIRE(occurrences.IsValid() && !occurrences.IsEmpty(), E_FAIL);
  RDxComponentInstance& outermost = *occurrences.GetInstances().front();
  return outermost.Transact(L"Visibility", [&] {
    KxEnsureAttribute<RDxVisibilityChoices>(outermost)->Set(WayTo(node, path), visible);
  });
}

/*
 * Builds and updates the tree that says what a part takes from an assembly it derives: an entry
 * with a state for each active occurrence, and folders for the other kinds of content. Opening a
 * source first rules out a cycle and then builds a fresh tree. For an existing derived assembly,
 * the occurrences are read anew from the source and the stored states are laid over them by path.
 * Removal by size works on top of these states and records each state it replaces, so that it can
 * be undone before the states are judged again.
 */
#include "compmodel/derived_assembly_tree.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "apikit/early_return.h"
#include "app/file_names.h"
#include "compmodel/derived_components.h"
#include "compmodel/design_view_util.h"
#include "compmodel/newer_release.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/part.h"

namespace {

constexpr int kOtherFolders[] = {KxDerivedFolder::kSketches, KxDerivedFolder::kOthers,
                                 KxDerivedFolder::kInterfaces, KxDerivedFolder::kParameters};

void AddOccurrences(const RDxComponent& component, const RDxPassiveOccPath& above,
                    KxDerivedOccurrence& into) {
  // Each path is the parent's ids plus the instance's node id: an instance 7 inside a subassembly
  // 3 gets the path 3, 7. Only assemblies are descended into, so parts end up as leaves, and a
  // child is complete before it is moved into its parent.
  for (const RDxComponentInstance* instance : RDxActiveInstancesOf(component)) {
    KxDerivedOccurrence child;
    child.name = instance->GetName();
    RDxPassiveOccPath::Ids ids = above.GetIds();
    ids.push_back(instance->GetNodeId());
    child.path = RDxPassiveOccPath(std::move(ids));
    const RDxComponent* placed = instance->GetComponent();
    child.assembly = KxIsA<RDxAssembly>(placed);
    if (placed && child.assembly) {
      AddOccurrences(*placed, child.path, child);
    }
    into.children.push_back(std::move(child));
  }
}

// Whether `component` is `target`, or places or derives it, directly or not; each component is
// looked into once.
bool Reaches(const RDxComponent& component, const RDxComponent& target,
             std::set<const RDxComponent*>& seen) {
  if (&component == &target) {
    return true;
  }
  // A component met before needs no second look: had it led to the target, the search would have
  // ended with true. This also stops the recursion on components that are shared or refer back to
  // each other.
  if (!seen.insert(&component).second) {
    return false;
  }
  for (const RDxComponentInstance* instance : RDxActiveInstancesOf(component)) {
    if (const RDxComponent* placed = instance->GetComponent();
        placed && Reaches(*placed, target, seen))
      return true;
  }
  // Derivation counts like placement, so a cycle through a derived component is found too.
  return std::ranges::any_of(
      RDxKxUtil::GetDerivationSources(component),
      [&](const RDxComponent* source) { return Reaches(*source, target, seen); });
}

// The states that `stored` gave to what the source still has.
void KeepStates(KxDerivedOccurrence& fresh, const KxDerivedOccurrence& stored) {
  fresh.state = stored.state;
  fresh.keepState = stored.keepState;
  for (KxDerivedOccurrence& child : fresh.children) {
    // Matched by path and not by name, so a renamed occurrence keeps its state. One that is new in
    // the source, or now sits under another parent, keeps the default of the fresh tree.
    const auto same = std::ranges::find(stored.children, child.path, &KxDerivedOccurrence::path);
    if (same != stored.children.end()) {
      KeepStates(child, *same);
    }
  }
}

// The box diagonal of a placed part's bodies; none for an occurrence of no part, or of a body
// whose shape is not known.
std::optional<double> DiagonalOf(const RDxAssembly& source, const RDxPassiveOccPath& path) {
  ZmGeMatrix3d placement;
  const RDxComponent* component = RDxKxUtil::PlacedAt(source, path, placement);
  const auto* part = KxMetaCast<RDxPart>(component);
  if (!part) {
    return std::nullopt;
  }
  ZmGeBoundBlock3d box;
  for (const RDxBody* body : part->GetSolidBodies()) {
    // A single unhealthy or unmeasured body makes the whole part's size unknown. A box of the
    // remaining bodies could be too small and get the part removed by mistake.
    const RDxMeasuredShape measured =
        body->IsHealthy() ? body->GetMeasuredShape() : RDxMeasuredShape();
    if (!measured.get()) {
      return std::nullopt;
    }
    box.add(measured.get()->Bounds());
  }
  // The straight length between the box corners: a box of 3 by 4 by 12 gives 13. A part without
  // solid bodies has an empty box and so no size.
  return box.isEmpty() ? std::nullopt : std::optional((box.maxPoint - box.minPoint).length());
}

}  // namespace

// For an entry with children the answer comes from the children alone and its own state field is
// ignored. Two included children and an excluded one give mixed, and a mixed child among included
// ones makes the parent mixed as well.
int KxDerivedOccurrence::GetState() const {
  if (children.empty()) {
    return state;
  }
  const int first = children.front().GetState();
  for (const KxDerivedOccurrence& child : children) {
    if (child.GetState() != first) {
      return KxDerivedOccurrenceState::kMixed;
    }
  }
  return first;
}

void KxDerivedOccurrence::SetState(int newState, int mask) {
  // Only the bits in the mask change. A state of 5 with a new state of 2 and a mask of 3 becomes
  // (5 & ~3) | (2 & 3) = 6. The same change then goes to everything below.
  state = (state & ~mask) | (newState & mask);
  for (KxDerivedOccurrence& child : children) {
    child.SetState(newState, mask);
  }
}

// Searches the entry itself and then its children, depth first. The result points into the tree
// and must not be kept across a change of the children.
KxDerivedOccurrence* KxDerivedOccurrence::Find(const RDxPassiveOccPath& target) {
  if (path == target) {
    return this;
  }
  for (KxDerivedOccurrence& child : children) {
    if (KxDerivedOccurrence* found = child.Find(target)) {
      return found;
    }
  }
  return nullptr;
}

const KxDerivedOccurrence* KxDerivedOccurrence::Find(const RDxPassiveOccPath& target) const {
  return const_cast<KxDerivedOccurrence*>(this)->Find(target);
}

KxDerivedNode* KxDerivedAssemblyTree::Folder(int type) {
  const auto found = std::ranges::find(others.children, type, &KxDerivedNode::folder);
  return found == others.children.end() ? nullptr : &*found;
}

const KxDerivedNode* KxDerivedAssemblyTree::Folder(int type) const {
  return const_cast<KxDerivedAssemblyTree*>(this)->Folder(type);
}

void KxDerivedAssemblyTree::SetStyle(LONG newStyle) {
  style = newStyle;
  // Only these two styles decide about merging faces; with another style the earlier choice stays.
  if (newStyle == 0x13B01 || newStyle == 0x13B02) {
    mergeFaces = newStyle == 0x13B02;
  }
}

// Removal by part size is deliberately not looked at; any other active simplification makes this
// true.
bool KxDerivedAssemblyTree::SimplifiesBeyondSize() const {
  const KxRemoval removals[] = {chamfers, fillets, pockets, embosses, tunnels};
  return patchHoles || removeByVisibility || removeInternalVoids || envelopingType != 0 ||
         std::ranges::any_of(removals, &KxRemoval::remove);
}

KxDerivedAssemblyTree KxDerivedAssemblyTree::OfSource(const RDxAssembly& source) {
  KxDerivedAssemblyTree tree;
  AddOccurrences(source, {}, tree.bodies);
  tree.others.state = KxDerivedState::kIncluded;
  for (const int type : kOtherFolders) {
    KxDerivedNode folder;
    folder.folder = type;
    tree.others.children.push_back(std::move(folder));
  }
  return tree;
}

namespace {

HRESULT OpenAssembly(RDxPart& target, RDxAssembly* source,
                     std::unique_ptr<KxAssemblyDerivationNode>& node) {
  node.reset();
  std::set<const RDxComponent*> seen;
  // A null source and a source that already places or derives the target are refused alike, since
  // the part would otherwise depend on itself. The node was reset above, so the caller holds none
  // after a failure.
  KX_REQUIRE(source && !Reaches(*source, target, seen), E_FAIL);
  node = std::make_unique<KxAssemblyDerivationNode>();
  node->tree = KxDerivedAssemblyTree::OfSource(*source);
  node->target = &target;
  node->source = source;
  node->sourceName = KxFileNameOf(*source);
  node->targetName = KxFileNameOf(target);
  return S_OK;
}

}  // namespace

HRESULT KxDerivation::OpenAssemblySource(RDxPart& target, const std::wstring& fileName,
                                         std::unique_ptr<KxAssemblyDerivationNode>& node) {
  node.reset();
  // Files of a newer release are turned away here and go through OpenFutureAssemblySource instead.
  KX_REQUIRE(!FWxOpenFutureCADSupport::IsFutureVersionFile(fileName), E_FAIL);
  // A root that is not an assembly becomes null in the cast and is refused by OpenAssembly.
  return OpenAssembly(target, KxMetaCast<RDxAssembly>(KxFindRootByFileName(fileName)), node);
}

HRESULT KxDerivation::OpenFutureAssemblySource(RDxPart& target, const std::wstring& fileName,
                                               std::unique_ptr<KxAssemblyDerivationNode>& node) {
  return OpenAssembly(target, FWxOpenFutureCADSupport::FindAssembly(fileName), node);
}

KxDerivedOccurrence KxDerivation::OccurrencesNow(const RDxAssembly& source,
                                                 const KxDerivedOccurrence& stored) {
  KxDerivedOccurrence fresh = KxDerivedAssemblyTree::OfSource(source).bodies;
  KeepStates(fresh, stored);
  return fresh;
}

HRESULT KxDerivation::NodeOf(RDxDerivedAssembly& derived,
                             std::unique_ptr<KxAssemblyDerivationNode>& node) {
  node.reset();
  auto* source = KxMetaCast<RDxAssembly>(derived.GetCompDef());
  auto* target = KxMetaCast<RDxPart>(RDxComponentOf(&derived));
  KX_REQUIRE(source && target, E_FAIL);
  node = std::make_unique<KxAssemblyDerivationNode>();
  const KxDerivedAssemblyTree& stored = derived.GetTree();
  node->tree = stored;
  // The other choices are kept as stored; only the occurrences are brought up to date with the
  // source.
  node->tree.bodies = OccurrencesNow(*source, stored.bodies);
  // The positional representation is kept by its id, and read back under the name it has now.
  node->tree.positional = KxPositionalNameNow(*source, stored.positionalId, stored.positional);
  node->target = target;
  node->source = source;
  node->sourceName = derived.GetSourcePath();
  node->targetName = KxFileNameOf(*target);
  // Marks the node as the definition of an existing derived assembly. The editor refuses such a
  // node for creation and requires it for an edit.
  node->collector = &derived;
  return S_OK;
}

void KxDerivation::RollBackRemovalBySize(KxAssemblyDerivationNode& node) {
  KxDerivedAssemblyTree& tree = node.tree;
  for (const auto& [path, state] : tree.removedBySize) {
    // A recorded path may be gone from the tree by now, in which case there is nothing to restore.
    if (KxDerivedOccurrence* occurrence = tree.bodies.Find(path)) {
      occurrence->state = state;
    }
  }
  // With the record emptied, a second call changes nothing.
  tree.removedBySize.clear();
}

void KxDerivation::ReapplyRemovalBySize(KxAssemblyDerivationNode& node) {
  // Starting from the restored states lets a changed limit take effect both ways. A part of
  // diagonal 8 left out under a limit of 10 comes back when the limit drops to 5.
  RollBackRemovalBySize(node);
  KxDerivedAssemblyTree& tree = node.tree;
  const RDxAssembly* source = node.source;
  if (!source || !tree.partSizeByDiagonal || !(tree.boxDiagonal > 0)) {
    return;
  }
  tree.bodies.ForEach([&](KxDerivedOccurrence& occurrence) {
    // Occurrences that are already excluded are not recorded, so a later rollback does not bring
    // them back.
    if (!occurrence.children.empty() || occurrence.state == KxDerivedOccurrenceState::kExcluded) {
      return;
    }
    const std::optional<double> diagonal = DiagonalOf(*source, occurrence.path);
    // Only a strictly smaller part goes; one exactly at the limit, or of unknown size, stays.
    if (diagonal && *diagonal < tree.boxDiagonal) {
      tree.removedBySize.emplace_back(occurrence.path, occurrence.state);
      occurrence.state = KxDerivedOccurrenceState::kExcluded;
    }
  });
}

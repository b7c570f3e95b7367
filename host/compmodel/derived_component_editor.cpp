/*
 * Carries out the edits of derived parts and derived assemblies within a part: creating,
 * redefining, suppressing, breaking, replacing and deleting them. Trees are prepared from a
 * derivation node before the transaction; inside it the tree, source and link flags are written,
 * and then the features are brought from the source. Freezing goes along with the link flags, so
 * that a suppressed or broken link holds on to its shapes. Components from newer-release files
 * also get a synchronizer with their import options. Applying a design view is different: it
 * changes only the caller's node, which has to be applied afterwards.
 */
#include "compmodel/derived_component_editor.h"

#include <algorithm>
#include <memory>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "compmodel/derived_components.h"
#include "compmodel/derived_part_tree.h"
#include "compmodel/design_view_util.h"
#include "compmodel/newer_release.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/part.h"
#include "partmodel/derived_parameters.h"

namespace {

// Null for a node that is none of the three kinds of derived component, which the callers also use
// as their type test.
RDxDerivedCollector* CollectorOf(RDxNode& component) {
  if (auto* part = KxMetaCast<RDxDerivedPart>(&component))
    return part;
  if (auto* assembly = KxMetaCast<RDxDerivedAssembly>(&component))
    return assembly;
  return KxMetaCast<RDxSkaldCollector>(&component);
}

bool IsIn(const RDxComplexTemplate& container, const RDxNode& component) {
  // The owner is brought to the container's type first, so that the two pointers compare as the
  // same kind of address.
  return static_cast<const RDxComplexTemplate*>(RDxComponentOf(&component)) == &container;
}

// Writes the tree and the style, and brings what it includes, within a transaction.
HRESULT Derive(RDxDerivedPart& derived, const std::wstring& sourceName, KxDerivedPartTree tree,
               LONG style) {
  tree.SetStyle(style);
  // FollowSource gets nothing but the derived part, so the tree and the path have to be in place
  // before it runs.
  derived.SetTree(std::move(tree));
  derived.SetSourcePath(sourceName);
  return RDxKxUtil::FollowSource(derived);
}

// A new derived part of the node's source, within a transaction.
HRESULT MakeDerivedPart(RDxPart& part, const KxDerivationNode& node, RDxDerivedPart*& derived) {
  RDxPart& source = *node.source;
  RDxFragment& fragment = *part.GetFragment();
  derived = fragment.Create<RDxDerivedPart>();
  derived->SetName(fragment.NextName(node.sourceName + L":"));
  // The source must be set before Derive, which follows it.
  derived->SetCompDef(&source);
  derived->ShowInBrowser();
  return Derive(*derived, node.sourceName, node.tree, node.tree.style);
}

// What a derived assembly brought: the collectors of its features, and the features.
RDxNodes BroughtBy(const RDxDerivedAssembly& derived) {
  RDxNodes brought;
  for (RDxNode* feature : RDxKxUtil::GetDerivedAssemblyFeatures(derived)) {
    for (RDxNode* user : feature->Dependents()) {
      // Other dependents of a feature are not part of what was brought and are left out.
      if (KxIsA<RDxDerivedOccDataCollector>(user))
        brought.push_back(user);
    }
    brought.push_back(feature);
  }
  return brought;
}

// A new derived assembly of the node's source, as its tree says, within a transaction.
HRESULT MakeDerivedAssembly(RDxPart& part, const KxAssemblyDerivationNode& node,
                            KxDerivedAssemblyTree tree, RDxDerivedAssembly*& derived) {
  RDxFragment& fragment = *part.GetFragment();
  derived = fragment.Create<RDxDerivedAssembly>();
  derived->SetName(fragment.NextName(node.sourceName + L":"));
  derived->SetCompDef(node.source);
  derived->SetSourcePath(node.sourceName);
  derived->SetTree(std::move(tree));
  derived->ShowInBrowser();
  // Comes last because it works from the source and the tree set on the derived assembly above.
  return RDxKxUtil::BringOccurrenceFeatures(*derived);
}

// The positional representation and the level of detail of the names that the tree gives, the
// positional one under the name that it has now in the former source, in a new source; the
// masters where it has none of a name. An id is the former source's own.
void KeepRepresentations(const RDxAssembly* former, const RDxAssembly& source,
                         KxDerivedAssemblyTree& tree) {
  // An id means nothing outside its own assembly, so the way to the new source goes by name. If
  // the stored name was "Open" and the former source now calls that id "Raised", "Raised" is what
  // gets looked up, and its id in the new source replaces the old one. A broken link has no former
  // source, and then the stored name is used as it is.
  if (former)
    tree.positional = KxPositionalNameNow(*former, tree.positionalId, tree.positional);
  const IFxDesignViewUtil* views = KxDesignViewUtilOf(source);
  if (!views || FAILED(views->FindPositional(source, tree.positional, tree.positionalId))) {
    // Name and id are cleared together, so no id of the former source is left behind.
    tree.positional.clear();
    tree.positionalId = 0;
  }
  if (!views || !views->HasLevelOfDetail(source, tree.levelOfDetail))
    tree.levelOfDetail.clear();
}

// S_OK for a design view that the source has; the view is the value of the property set.
HRESULT RequireDesignView(const IFxDesignViewUtil* views, const RDxComplexTemplate& source,
                          const std::wstring& view) {
  KX_REQUIRE(views, E_FAIL);
  KX_REQUIRE(views->HasDesignView(source, view),
             KxFailBecauseOfArgument(E_FAIL, L" names no design view of the source"));
  return S_OK;
}

// What makes a new derived component one of a newer-release file, within a transaction.
RDxFutureDerivedSynchronizer& AddSynchronizer(RDxPart& part, const KxFutureImport& import) {
  auto* synchronizer = part.GetFragment()->Create<RDxFutureDerivedSynchronizer>();
  synchronizer->SetImportOptions(import);
  return *synchronizer;
}

}  // namespace

HRESULT KxDerivedComponentEditor::SetCreatorFlag(RDxComplexTemplate& container, RDxNode& component,
                                                 bool flag) {
  RDxDerivedCollector* collector = CollectorOf(component);
  KX_REQUIRE(collector && IsIn(container, component), E_INVALIDARG);
  return component.Transact(L"Creator Flag", [&] { collector->SetCreatorFlag(flag); });
}

HRESULT KxDerivedComponentEditor::DeleteDerivedComponent(RDxPart& part, RDxNode& component) {
  KX_REQUIRE(CollectorOf(component) && IsIn(part, component), E_INVALIDARG);
  // The list is gathered in full before anything is deleted, because the lookups below start from
  // the component itself. It then goes in one call with its copier, reference features,
  // synchronizer and brought features, so far as it has them.
  RDxNodes nodes{&component};
  if (auto* derived = KxMetaCast<RDxDerivedPart>(&component);
      derived && derived->GetDerivedPartCopier()) {
    nodes.push_back(derived->GetDerivedPartCopier());
  }
  if (const auto* derived = KxMetaCast<RDxDerivedPart>(&component)) {
    const RDxNodes features = RDxKxUtil::GetReferenceFeatureNodes(*derived);
    nodes.insert(nodes.end(), features.begin(), features.end());
  }
  if (RDxFutureDerivedSynchronizer* synchronizer = RDxFutureDerivedSynchronizer::Of(component))
    nodes.push_back(synchronizer);
  if (const auto* derived = KxMetaCast<RDxDerivedAssembly>(&component)) {
    const RDxNodes brought = BroughtBy(*derived);
    nodes.insert(nodes.end(), brought.begin(), brought.end());
  }
  return RDxFragment::DeleteNodes(nodes);
}

HRESULT KxDerivedComponentEditor::SuppressLink(RDxPart& part, RDxDerivedPart& derived,
                                               bool suppressed) {
  KX_REQUIRE(IsIn(part, derived), E_INVALIDARG);
  // Asking for the state it already has succeeds without opening a transaction.
  KX_REQUIRE(derived.IsLinkSuppressed() != suppressed, S_OK);
  return derived.Transact(L"Suppress Link", [&] {
    // A broken link stays frozen even when its suppression is lifted.
    derived.Freeze(suppressed || derived.IsLinkBroken());
    derived.SetLinkSuppressed(suppressed);
    // What it brought follows its sources again.
    return derived.IsLinkLive() ? RDxKxUtil::FollowSource(derived) : S_OK;
  });
}

HRESULT KxDerivedComponentEditor::BreakLink(const std::vector<RDxNode*>& nodes) {
  // The first node is required since the transaction is opened on it; later null entries, and
  // nodes that are no derived components, are passed over.
  KX_REQUIRE(!nodes.empty() && nodes.front(), E_INVALIDARG);
  // Links that are all broken already leave nothing to undo.
  const bool anyUnbroken = std::any_of(nodes.begin(), nodes.end(), [](RDxNode* node) {
    const RDxDerivedCollector* collector = node ? CollectorOf(*node) : nullptr;
    return collector && !collector->IsLinkBroken();
  });
  KX_REQUIRE(anyUnbroken, S_OK);
  return nodes.front()->Transact(L"Break Link", [&] {
    for (RDxNode* node : nodes) {
      if (RDxDerivedCollector* collector = node ? CollectorOf(*node) : nullptr) {
        if (auto* derived = KxMetaCast<RDxDerivedPart>(node)) {
          // Freezing and turning what was brought into the part's own features happen while the
          // source is still set; below it is cleared.
          derived->Freeze(true);
          KX_TRY(RDxKxUtil::LeaveBroughtAsOwn(*derived));
        }
        if (auto* derived = KxMetaCast<RDxDerivedAssembly>(node))
          derived->Freeze(true);
        collector->SetLinkBroken(true);
        // From here on the component has no source, so the edits that compare sources refuse it
        // until ReplaceSource or ReplaceAssemblySource sets one.
        collector->SetCompDef(nullptr);
      }
    }
    return S_OK;
  });
}

HRESULT KxDerivedComponentEditor::CreateDerivedPart(RDxPart& part, const KxDerivationNode& node,
                                                    RDxDerivedPart*& derived) {
  derived = nullptr;
  RDxPart* source = node.source;
  // The node must have been opened for this very part, because the check against a cycle was made
  // for its target.
  KX_REQUIRE(source && node.target == &part, E_FAIL);
  return part.Transact(L"Derived Part", [&] { return MakeDerivedPart(part, node, derived); });
}

HRESULT KxDerivedComponentEditor::ApplyDefinition(RDxPart& part, RDxDerivedPart& derived,
                                                  const KxDerivationNode& node, LONG style) {
  RDxPart* source = node.source;
  // The node must describe this component and still name the source it derives, over a live link.
  // Taking another source is left to ReplaceSource, which also resets the link.
  KX_REQUIRE(IsIn(part, derived) && node.collector == &derived && source &&
                 derived.GetCompDef() == source && derived.IsLinkLive(),
             E_FAIL);
  return derived.Transact(L"Edit Derived Part",
                          [&] { return Derive(derived, node.sourceName, node.tree, style); });
}

HRESULT KxDerivedComponentEditor::ReplaceSource(RDxPart& part, RDxDerivedPart& derived,
                                                const std::wstring& fileName, const std::wstring&) {
  KX_REQUIRE(IsIn(part, derived),
             KxFailBecause(E_INVALIDARG, L"the derived component is not of the part"));
  std::unique_ptr<KxDerivationNode> fresh;
  const HRESULT opened = KxDerivation::OpenSource(part, fileName, fresh);
  // The source's own reason, when it gives one, says best why it cannot be taken.
  if (FAILED(opened) && !KxFailureReason(opened).empty())
    return opened;
  KX_REQUIRE(SUCCEEDED(opened),
             KxFailBecause(opened, L"fullFileName names no part that can be opened"));
  // What the new source has of the same names keeps its state.
  const KxDerivedPartTree& old = derived.GetTree();
  // Folders are matched by type and leaves by name. A leaf whose name the old folder did not have,
  // or whose folder is new, keeps the state of the freshly opened tree.
  for (KxDerivedNode& folder : fresh->tree.root.children) {
    const KxDerivedNode* former = old.Folder(folder.folder);
    for (KxDerivedNode& leaf : folder.children) {
      if (!former)
        continue;
      const auto same = std::ranges::find(former->children, leaf.name, &KxDerivedNode::name);
      if (same != former->children.end())
        leaf.state = same->state;
    }
  }
  KxDerivedPartTree tree = std::move(fresh->tree);
  // Besides the states of equal names, only the transform and the style are carried over; the
  // other choices are those of the fresh tree.
  tree.transform = old.transform;
  RDxPart* source = fresh->source;
  return derived.Transact(L"Replace Derived Part", [&] {
    // Unfrozen first so that the shapes of the new source can come in, even when the old link was
    // broken or suppressed.
    derived.Freeze(false);
    derived.SetCompDef(source);
    derived.SetLinkBroken(false);
    // The old style is copied into the argument before Derive overwrites the stored tree. A
    // failure leaves the block early and becomes the result of the transaction.
    KX_TRY(Derive(derived, fresh->sourceName, std::move(tree), old.style));
    // A suppressed link stays so, with the shapes of the new source as they are now.
    derived.Freeze(derived.IsLinkSuppressed());
    return S_OK;
  });
}

HRESULT KxDerivedComponentEditor::CreateFutureDerivedPart(RDxPart& part,
                                                          const KxFutureImport& import,
                                                          RDxDerivedPart*& derived) {
  derived = nullptr;
  std::unique_ptr<KxDerivationNode> node;
  // The node is made outside the transaction, so a file that cannot be taken leaves the part
  // unchanged.
  KX_TRY(KxFutureDerivation::MakeNode(part, import, node));
  return part.Transact(L"Derived Part", [&] {
    KX_TRY(MakeDerivedPart(part, *node, derived));
    // Done in the same transaction as the part itself, so that the two appear and are undone
    // together.
    AddSynchronizer(part, import).SetDerivedPart(derived);
    return S_OK;
  });
}

HRESULT KxDerivedComponentEditor::ApplyFutureDefinition(RDxPart& part, RDxDerivedPart& derived,
                                                        const KxFutureImport& import) {
  RDxFutureDerivedSynchronizer* synchronizer = RDxFutureDerivedSynchronizer::Of(derived);
  // A component without a synchronizer did not come from a newer-release file and is refused.
  KX_REQUIRE(IsIn(part, derived) && synchronizer && derived.IsLinkLive(), E_FAIL);
  std::unique_ptr<KxDerivationNode> node;
  KX_TRY(KxFutureDerivation::MakeNode(part, import, node));
  KX_REQUIRE(derived.GetCompDef() == node->source,
             KxFailBecause(E_FAIL, L"Definition names another file than the component derives"));
  KxDerivedPartTree tree = std::move(node->tree);
  // The import decides what is taken, while the transform and the style stay as the component has
  // them.
  const KxDerivedPartTree& old = derived.GetTree();
  tree.transform = old.transform;
  return derived.Transact(L"Edit Derived Part", [&] {
    synchronizer->SetImportOptions(import);
    return Derive(derived, node->sourceName, std::move(tree), old.style);
  });
}

HRESULT KxDerivedComponentEditor::CreateDerivedAssembly(RDxPart& part,
                                                        const KxAssemblyDerivationNode& node,
                                                        LONG style, RDxDerivedAssembly*& derived) {
  derived = nullptr;
  RDxAssembly* source = node.source;
  // A node with a collector describes an existing derived assembly and cannot serve to make
  // another.
  KX_REQUIRE(source && node.target == &part && !node.collector, E_FAIL);
  KxDerivedAssemblyTree tree = node.tree;
  // Set on a copy since the node belongs to the caller; for some styles this also changes whether
  // faces are merged.
  tree.SetStyle(style);
  // The lambda moves the tree out, so it can run only once; the transaction's name is read from
  // the node's own tree.
  return part.Transact(node.tree.shrinkwrap ? L"Shrinkwrap" : L"Derived Assembly",
                       [&] { return MakeDerivedAssembly(part, node, std::move(tree), derived); });
}

HRESULT KxDerivedComponentEditor::ApplyAssemblyDefinition(RDxPart& part,
                                                          RDxDerivedAssembly& derived,
                                                          const KxAssemblyDerivationNode& node,
                                                          LONG style) {
  // The same conditions as for a derived part: this component's own node, an unchanged source and
  // a live link.
  KX_REQUIRE(IsIn(part, derived) && node.collector == &derived && node.source &&
                 derived.GetCompDef() == node.source && derived.IsLinkLive(),
             E_FAIL);
  KxDerivedAssemblyTree tree = node.tree;
  tree.SetStyle(style);
  return derived.Transact(L"Edit Derived Assembly", [&] {
    derived.SetTree(std::move(tree));
    return RDxKxUtil::BringOccurrenceFeatures(derived);
  });
}

HRESULT KxDerivedComponentEditor::SuppressAssemblyLink(RDxPart& part, RDxDerivedAssembly& derived,
                                                       bool suppressed) {
  KX_REQUIRE(IsIn(part, derived), E_INVALIDARG);
  KX_REQUIRE(derived.IsLinkSuppressed() != suppressed, S_OK);
  return derived.Transact(L"Suppress Link", [&] {
    // Lifting the suppression of a broken link keeps the shapes frozen, as with a derived part.
    derived.Freeze(suppressed || derived.IsLinkBroken());
    derived.SetLinkSuppressed(suppressed);
  });
}

HRESULT KxDerivedComponentEditor::ReplaceAssemblySource(RDxPart& part, RDxDerivedAssembly& derived,
                                                        const std::wstring& fileName) {
  KX_REQUIRE(IsIn(part, derived), E_INVALIDARG);
  std::unique_ptr<KxAssemblyDerivationNode> fresh;
  KX_TRY(KxDerivation::OpenAssemblySource(part, fileName, fresh));
  // What the new source has of the same names keeps its state.
  const KxDerivedAssemblyTree& old = derived.GetTree();
  // Unlike for a part, the old tree is the base, so simplification and other options survive and
  // only the occurrences are exchanged.
  KxDerivedAssemblyTree tree = old;
  tree.bodies = std::move(fresh->tree.bodies);
  // The recorded paths are made of the former source's node ids and would name nothing, or the
  // wrong occurrence, in the new one.
  tree.removedBySize.clear();
  tree.bodies.ForEach([&](KxDerivedOccurrence& occurrence) {
    // Names are compared because paths do not carry over between assemblies. If "Bolt:1" was
    // excluded, each "Bolt:1" in the new tree is excluded, at whatever depth. Where several old
    // leaves share a name, the last one visited decides.
    old.bodies.ForEach([&](const KxDerivedOccurrence& former) {
      if (former.children.empty() && former.name == occurrence.name)
        occurrence.state = former.state;
    });
  });
  RDxAssembly* source = fresh->source;
  // Has to run before the transaction, which overwrites the former source that it reads.
  KeepRepresentations(KxMetaCast<RDxAssembly>(derived.GetCompDef()), *source, tree);
  return derived.Transact(L"Replace Derived Assembly", [&] {
    derived.Freeze(false);
    derived.SetCompDef(source);
    derived.SetLinkBroken(false);
    derived.SetSourcePath(fresh->sourceName);
    derived.SetTree(std::move(tree));
    KX_TRY(RDxKxUtil::BringOccurrenceFeatures(derived));
    // A suppressed link stays so, with the shapes of the new source as they are now.
    derived.Freeze(derived.IsLinkSuppressed());
    return S_OK;
  });
}

HRESULT KxDerivedComponentEditor::ApplyPartDesignView(RDxPart& part, KxDerivationNode& node,
                                                      const std::wstring& view) {
  KX_REQUIRE(node.target == &part && node.source, E_FAIL);
  const IFxDesignViewUtil* views = KxDesignViewUtilOf(*node.source);
  // Checked before anything is written, so an unknown view leaves the node as it was.
  KX_TRY(RequireDesignView(views, *node.source, view));
  node.tree.designView = view;
  return S_OK;
}

HRESULT KxDerivedComponentEditor::ApplyAssemblyDesignView(RDxPart& part,
                                                          KxAssemblyDerivationNode& node,
                                                          const std::wstring& view) {
  KX_REQUIRE(node.target == &part && node.source, E_FAIL);
  const RDxAssembly& source = *node.source;
  const IFxDesignViewUtil* views = KxDesignViewUtilOf(source);
  KX_TRY(RequireDesignView(views, source, view));
  // What was left out for its size is judged again on the states that the view gives.
  KxDerivation::RollBackRemovalBySize(node);
  KxDerivedAssemblyTree& tree = node.tree;
  // The view decides what is taken, except where a client chose a state by hand: what it hides
  // is left out, what it shows taken.
  tree.bodies.ForEach([&](KxDerivedOccurrence& occurrence) {
    bool shown = true;
    // Only leaves are set, as an entry with children shows the state of those children. An
    // occurrence the view cannot answer for keeps its state.
    if (!occurrence.children.empty() || occurrence.keepState ||
        FAILED(views->IsOccurrenceShown(source, view, occurrence.path, shown))) {
      return;
    }
    occurrence.SetState(shown ? KxDerivedOccurrenceState::kIncluded
                              : KxDerivedOccurrenceState::kExcluded);
  });
  // Has to follow the view's states. With a limit of 5, a part of diagonal 3 that the view shows
  // is set to included, then excluded again with "included" on record. One that the view hides is
  // not recorded and stays out after a later rollback.
  KxDerivation::ReapplyRemovalBySize(node);
  tree.designView = view;
  return S_OK;
}

HRESULT KxDerivedComponentEditor::CreateFutureDerivedAssembly(RDxPart& part,
                                                              const KxFutureImport& import,
                                                              RDxDerivedAssembly*& derived) {
  derived = nullptr;
  std::unique_ptr<KxAssemblyDerivationNode> node;
  // A failure ends the call before the part is touched, with the output still null.
  KX_TRY(KxFutureDerivation::MakeAssemblyNode(part, import, node));
  return part.Transact(L"Derived Assembly", [&] {
    KX_TRY(MakeDerivedAssembly(part, *node, node->tree, derived));
    // Without this link ApplyFutureAssemblyDefinition would find no synchronizer and refuse the
    // component.
    AddSynchronizer(part, import).SetDerivedAssembly(derived);
    return S_OK;
  });
}

HRESULT KxDerivedComponentEditor::ApplyFutureAssemblyDefinition(RDxPart& part,
                                                                RDxDerivedAssembly& derived,
                                                                const KxFutureImport& import) {
  RDxFutureDerivedSynchronizer* synchronizer = RDxFutureDerivedSynchronizer::Of(derived);
  KX_REQUIRE(IsIn(part, derived) && synchronizer && derived.IsLinkLive(), E_FAIL);
  std::unique_ptr<KxAssemblyDerivationNode> node;
  KX_TRY(KxFutureDerivation::MakeAssemblyNode(part, import, node));
  // New import options may change what is taken but not the file; the node has to lead to the same
  // source assembly.
  KX_REQUIRE(derived.GetCompDef() == node->source,
             KxFailBecause(E_FAIL, L"Definition names another file than the component derives"));
  // Starts from the stored tree and takes over only the occurrences, the design view and the
  // positional representation. The rest, such as the style and the simplification options, stays
  // as it was.
  KxDerivedAssemblyTree tree = derived.GetTree();
  tree.bodies = std::move(node->tree.bodies);
  tree.designView = node->tree.designView;
  tree.positional = node->tree.positional;
  tree.positionalId = node->tree.positionalId;
  return derived.Transact(L"Edit Derived Assembly", [&] {
    // Stored in the same transaction as the tree, so that the options and what was made from them
    // cannot drift apart on undo.
    synchronizer->SetImportOptions(import);
    derived.SetTree(std::move(tree));
    return RDxKxUtil::BringOccurrenceFeatures(derived);
  });
}

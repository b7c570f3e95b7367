/*
 * Turns requests on client features into model changes: arguments are checked first, then the
 * change runs in a transaction on the fragment, feature or graphics item. Membership of an element
 * is an attribute on the element's node whose parent is the feature; Gather writes it,
 * MembershipIn finds it again, and removal and flag changes work through it. Creation checks the
 * whole record, picks the browser place while the elements still stand at the top level, and only
 * then builds. Methods that hand back a new object fill the out pointer after the transaction has
 * succeeded, so it stays null on failure.
 */
#include "client_feature_editor.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "browsetree/entry.h"
#include "compmodel/client_feature.h"
#include "compmodel/client_feature_service.h"
#include "objstore/services.h"
#include "paramcore/browser_order.h"
#include "paramcore/browser_util.h"
#include "paramcore/fragment.h"

namespace {

constexpr wchar_t kEditClientFeature[] = L"Edit Client Feature";

bool IsLive(const RDxClientFeature& feature) {
  return !feature.IsDeleted();
}

// Null and deleted nodes answer false rather than fail, so callers can pass an unchecked cast
// result. Fragments are compared by address: a node of another fragment never matches.
bool IsNodeOf(const RDxNode* node, const RDxFragment& fragment) {
  return node && !node->IsDeleted() && node->GetFragment() == &fragment;
}

// A node that may join a feature of the fragment as an element at its top level.
bool IsFreeTopLevelNode(const RDxNode* node, const RDxFragment& fragment) {
  // The service is looked up on the fragment; without one no node counts as free, and the answer
  // is false. IsNodeOf stands first in the chain because AcceptsNode needs a node that is not
  // null.
  const auto* service = KxGetInterface<IFxClientFeature>(&fragment);
  return IsNodeOf(node, fragment) && service && service->AcceptsNode(*node) &&
         RDxBrowserUtil::IsTopLevelBrowserNode(*node, fragment);
}

// What the definition holds must be of the feature's own part, and standing.
HRESULT RequireOwnNode(const RDxNode* node, const RDxFragment& fragment) {
  // The deleted test comes before GetFragment, which needs a node that is not null. A failed cast
  // ends here too, with the same message as a deleted object.
  KX_REQUIRE(node && !node->IsDeleted(),
             KxFailBecause(E_INVALIDARG, L"definition holds an object that is deleted"));
  KX_REQUIRE(node->GetFragment() == &fragment,
             KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kOtherDocument));
  return S_OK;
}

// Fills elements with the record's nodes in record order, for the caller to place the feature by.
// It changes nothing in the model, so it can run before the transaction, and it stops at the first
// fault found.
HRESULT CheckRecord(const RDxFragment& fragment, const KxClientFeatureRecord& record,
                    RDxNodes& elements) {
  KX_REQUIRE(!record.clientId.empty(),
             KxRefuseArgument(E_INVALIDARG, L"clientId", KxArgumentFault::kEmpty));
  for (const ClientFeatureElementDef& element : record.elements) {
    auto* node = element.GetNode().As<RDxNode>();
    // IsFreeTopLevelNode would also refuse a deleted or foreign node, but with a vaguer message;
    // this call first gives the caller the exact reason.
    KX_TRY(RequireOwnNode(node, fragment));
    KX_REQUIRE(IsFreeTopLevelNode(node, fragment),
               KxFailBecause(E_INVALIDARG,
                             L"definition holds an element that is no free node at "
                             L"the top of the part's browser"));
    // The search covers the elements collected so far, so for A, B, A the third one is refused.
    // Without it one node would be gathered twice into the same feature.
    KX_REQUIRE(std::ranges::find(elements, node) == elements.end(),
               KxFailBecause(E_INVALIDARG, L"definition holds an element twice"));
    elements.push_back(node);
  }
  // A feature may have no elements at all, and then there is no run to test. Otherwise the
  // elements must lie next to each other, because the feature takes one place in the browser for
  // all of them.
  KX_REQUIRE(elements.empty() || RDxBrowserUtil::IsContiguous(elements),
             KxFailBecause(E_INVALIDARG, L"definition holds elements that are not one run"));
  // Consumed nodes and dependencies need only be live and of this fragment; they may stand
  // anywhere in the browser, so the top level and run tests are left out.
  for (const RDxNode* node : record.consumed) {
    KX_TRY(RequireOwnNode(node, fragment));
  }
  for (const RDxNode* node : record.dependencies) {
    KX_TRY(RequireOwnNode(node, fragment));
  }
  return S_OK;
}

// The entry just above the run, or null when the run starts the top level.
const BKxEntry* EntryBefore(const RDxNodes& run, const RDxFragment& fragment) {
  // The child count serves as "nothing found": it is one past the last valid position, so any real
  // entry lowers it.
  std::size_t first = fragment.RootEntry().Children().size();
  for (const RDxNode* node : run) {
    for (const BKxEntry* entry : node->BrowserEntries()) {
      // A node can have several browser entries; only those directly under the root have positions
      // that can be compared with each other.
      if (entry->Parent() == &fragment.RootEntry()) {
        first = std::min(first, entry->Position());
      }
    }
  }
  // With the run at positions 3, 4 and 5, first is 3 and the entry at 2 is returned. With the run
  // at 0 there is nothing above it, and with no entry under the root first still equals the child
  // count; both give null.
  return first > 0 && first < fragment.RootEntry().Children().size()
             ? fragment.RootEntry().Children()[first - 1]
             : nullptr;
}

// Within a transaction: the feature's entry goes just below `before`, or first without it.
void PlaceAfter(RDxClientFeature& feature, const BKxEntry* before) {
  // FindEntry is used without a null test, so the feature must have been shown in the browser
  // before this is called.
  BKxEntry* entry = RDxBrowserUtil::FindEntry(&feature);
  entry->MoveTo(before ? before->Position() + 1 : 0);
}

// Within a transaction.
void Gather(RDxClientFeature& feature, RDxNode& node, const ClientFeatureElementDef& element) {
  feature.Collect<RDxBrowserClientFeatureChildAttribute>(
      node, element.IsVisible(), element.IsEditable(), element.IsHighlightWithFeat());
}

// Null means the node is no element of this feature, which includes a node that belongs to a
// different client feature: its attribute exists but has another parent.
RDxBrowserClientFeatureChildAttribute* MembershipIn(const RDxClientFeature& feature,
                                                    const RDxNode& node) {
  auto* membership = KxFindAttribute<RDxBrowserClientFeatureChildAttribute>(&node);
  return membership && membership->GetParent() == &feature ? membership : nullptr;
}

}  // namespace

HRESULT KxClientFeatureEditor::CreateClientFeature(RDxFragment& fragment,
                                                   const KxClientFeatureRecord& record,
                                                   RDxClientFeature*& feature) {
  // Cleared before the checks, so that a caller never sees an old pointer after a refusal.
  feature = nullptr;
  RDxNodes elements;
  KX_TRY(CheckRecord(fragment, record, elements));
  // Must be worked out before the transaction: gathering takes the elements into the feature,
  // after which their old top level positions could no longer be read.
  const BKxEntry* before = elements.empty() ? nullptr : EntryBefore(elements, fragment);
  RDxClientFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Client Feature", [&] {
    // The fallback is used for naming only; Create below still receives the record's own type,
    // even when it is empty. The two branches differ in type, so the result is a temporary string
    // that this reference keeps alive.
    const std::wstring& type = record.featureType.empty() ? L"ClientFeature" : record.featureType;
    made = fragment.Create<RDxClientFeature>(record.clientId, record.featureType);
    made->SetName(fragment.NextName(type));
    made->SetCustomSolved(record.customSolved);
    made->SetHighlightClientGraphicsWithFeature(record.highlightGraphics);
    made->SetGraphicsDataSetsCollection(fragment.Database()->Create<RDxGraphicsDataSets>());
    // The browser entry has to exist before PlaceAfter looks it up.
    made->ShowInBrowser();
    for (const ClientFeatureElementDef& element : record.elements) {
      Gather(*made, *element.GetNode().As<RDxNode>(), element);
    }
    if (!elements.empty()) {
      // A feature without elements skips this and stays where ShowInBrowser put it. The position
      // of the entry above is read now, after gathering, so it is current.
      PlaceAfter(*made, before);
    }
    for (RDxNode* consumed : record.consumed) {
      made->AddConsumedNode(*consumed);
    }
    for (RDxNode* input : record.dependencies) {
      made->AddDependency(input);
    }
  }));
  feature = made;
  return S_OK;
}

// The new list is all of the objects plus those parameters that the feature already depends on.
// With present dependencies P and X, objects A and parameters P and Q, the result is A and P: X is
// dropped, and Q is not added since it was no dependency before.
HRESULT KxClientFeatureEditor::SetClientFeatureDependencies(RDxClientFeature& feature,
                                                            const RDxNodes& objects,
                                                            const RDxNodes& parameters) {
  KX_REQUIRE(IsLive(feature), E_FAIL);
  const auto isOfFragment = [&](const RDxNode* node) {
    return IsNodeOf(node, *feature.GetFragment());
  };
  KX_REQUIRE(std::ranges::all_of(objects, isOfFragment), E_INVALIDARG);
  return feature.Transact(kEditClientFeature, [&] {
    RDxNodes kept = objects;
    for (RDxNode* parameter : parameters) {
      // Has to look at the old dependencies, so SetDependencies waits until the loop is over.
      if (std::ranges::find(feature.GetDependencyObjects(), parameter) !=
          feature.GetDependencyObjects().end()) {
        kept.push_back(parameter);
      }
    }
    feature.SetDependencies(std::move(kept));
  });
}

HRESULT KxClientFeatureEditor::EditClientFeatureDependency(RDxClientFeature& feature,
                                                           RDxNode& object, bool add) {
  KX_REQUIRE(IsLive(feature), E_FAIL);
  KX_REQUIRE(IsNodeOf(&object, *feature.GetFragment()), E_INVALIDARG);
  const bool present = std::ranges::find(feature.GetDependencyObjects(), &object) !=
                       feature.GetDependencyObjects().end();
  // Removing something that is not a dependency is an error, while adding one that is already
  // there succeeds quietly.
  KX_REQUIRE(add || present, E_INVALIDARG);
  // After the check above the two can only be equal when both are true. Returning here avoids an
  // empty transaction and a second entry for the same object.
  if (add == present) {
    return S_OK;
  }
  return feature.Transact(kEditClientFeature, [&] {
    if (add) {
      feature.AddDependency(&object);
    } else {
      feature.RemoveDependency(&object);
    }
  });
}

HRESULT KxClientFeatureEditor::SetClientFeatureFlag(RDxClientFeature& feature,
                                                    KxClientFeatureFlag flag, bool value) {
  KX_REQUIRE(IsLive(feature), E_FAIL);
  return feature.Transact(kEditClientFeature, [&] {
    // There is no default branch: a flag outside these three changes nothing and the transaction
    // still runs.
    switch (flag) {
      case KxClientFeatureFlag::kCustomSolved:
        feature.SetCustomSolved(value);
        break;
      case KxClientFeatureFlag::kRequiresUpdate:
        feature.SetRequiresUpdate(value);
        break;
      case KxClientFeatureFlag::kHighlightGraphics:
        feature.SetHighlightClientGraphicsWithFeature(value);
        break;
    }
  });
}

HRESULT KxClientFeatureEditor::EditConsumedNodes(RDxClientFeature& feature,
                                                 const RDxNodes& additions,
                                                 const RDxNodes& removals) {
  KX_REQUIRE(IsLive(feature), E_FAIL);
  const auto isOfFragment = [&](const RDxNode* node) {
    return IsNodeOf(node, *feature.GetFragment());
  };
  KX_REQUIRE(std::ranges::all_of(additions, isOfFragment), E_INVALIDARG);
  // Removals need only be given, not live or of this fragment, so a node deleted meanwhile can
  // still be taken off the list.
  KX_REQUIRE(std::ranges::none_of(removals, [](const RDxNode* node) { return !node; }),
             E_INVALIDARG);
  return feature.Transact(kEditClientFeature, [&] {
    // Removals run before additions, so a node named in both lists ends up consumed.
    for (const RDxNode* node : removals) {
      feature.RemoveConsumedNode(*node);
    }
    for (RDxNode* node : additions) {
      feature.AddConsumedNode(*node);
    }
  });
}

HRESULT KxClientFeatureEditor::AddClientFeatureElement(RDxClientFeature& feature,
                                                       const ClientFeatureElementDef& element) {
  KX_REQUIRE(IsLive(feature), E_FAIL);
  auto* node = element.GetNode().As<RDxNode>();
  // Tested ahead of the other rules so that the caller gets this precise reason; the feature is of
  // its own fragment and would pass the next check.
  KX_REQUIRE(node != &feature, KxFailBecause(E_INVALIDARG, L"object is the feature itself"));
  KX_REQUIRE(node && node->GetFragment() == feature.GetFragment(),
             KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kOtherDocument));
  KX_REQUIRE(
      IsFreeTopLevelNode(node, *feature.GetFragment()),
      KxFailBecause(E_INVALIDARG, L"object is no free node at the top of the part's browser"));
  // The element and node are captured by reference, which holds because the lambda has run by the
  // time Transact returns.
  return feature.Transact(kEditClientFeature, [&] { Gather(feature, *node, element); });
}

HRESULT KxClientFeatureEditor::RemoveClientFeatureElement(RDxClientFeature& feature, RDxNode& node,
                                                          const RDxNodes& parameters) {
  KX_REQUIRE(IsLive(feature), E_FAIL);
  RDxBrowserClientFeatureChildAttribute* membership = MembershipIn(feature, node);
  KX_REQUIRE(membership, KxFailBecause(E_INVALIDARG, L"it is no element of the feature"));
  return feature.Transact(kEditClientFeature, [&] {
    // Taking off the attribute ends the membership; the entry in the browser is a separate matter
    // and is moved in the next steps.
    node.RemoveAttribute(*membership);
    RDxBrowserUtil::MoveEntry(node, &feature, nullptr);
    BKxEntry* entry = RDxBrowserUtil::FindEntry(&node);
    // Puts the released node directly below the feature it left. With the feature at position 4
    // the node goes to 5.
    entry->MoveTo(RDxBrowserUtil::FindEntry(&feature)->Position() + 1);
    // The caller names the dependencies that came with the element; they go in the same
    // transaction, so the two cannot get out of step.
    for (RDxNode* parameter : parameters) {
      feature.RemoveDependency(parameter);
    }
  });
}

HRESULT KxClientFeatureEditor::SetClientFeatureElementFlag(RDxClientFeature& feature, RDxNode& node,
                                                           bool value, LONG flag) {
  KX_REQUIRE(IsLive(feature), E_FAIL);
  RDxBrowserClientFeatureChildAttribute* membership = MembershipIn(feature, node);
  bool present = false;
  // Get serves as the test of whether the attribute knows this flag. The value it reads into
  // present is not used.
  KX_REQUIRE(membership && membership->Get(flag, present), E_INVALIDARG);
  return feature.Transact(kEditClientFeature, [&] { membership->Set(flag, value); });
}

// The id is not compared with those of other items here; GraphicsCollectionObject::Add does that
// before it calls.
HRESULT KxClientFeatureEditor::AddGraphicsItem(RDxClientFeature& feature, const std::wstring& id,
                                               LONG visibility, RDxClientGraphicsItem*& item) {
  item = nullptr;
  KX_REQUIRE(IsLive(feature), E_FAIL);
  RDxClientGraphicsItem* made = nullptr;
  KX_TRY(feature.Transact(L"Client Graphics", [&] {
    made = feature.Database()->Create<RDxClientGraphicsItem>(id, visibility);
    feature.AddGraphicsItem(*made);
  }));
  item = made;
  return S_OK;
}

HRESULT KxClientFeatureEditor::SetGraphicsItemVisibility(RDxClientGraphicsItem& item,
                                                         LONG visibility) {
  return item.Transact(L"Client Graphics", [&] { item.SetVisibility(visibility); });
}

HRESULT KxClientFeatureEditor::AddGraphicsSubItem(RDxClientGraphicsItem& item,
                                                  const std::wstring& appearance) {
  return item.Transact(L"Client Graphics", [&] { item.AddSubItem(appearance); });
}

HRESULT KxClientFeatureEditor::AddGraphicsDataSet(RDxClientFeature& feature,
                                                  const std::wstring& id) {
  KX_REQUIRE(IsLive(feature) && !id.empty(), E_INVALIDARG);
  // Adding goes to the collection that CreateClientFeature gave the feature; a feature without one
  // fails with E_FAIL.
  RDxGraphicsDataSets* sets = feature.GetGraphicsDataSetsCollection();
  KX_REQUIRE(sets, E_FAIL);
  // Ids are compared exactly, so two that differ in case count as different sets.
  KX_REQUIRE(std::ranges::find(sets->GetIds(), id) == sets->GetIds().end(), E_INVALIDARG);
  return feature.Transact(L"Client Graphics", [&] { sets->Add(id); });
}

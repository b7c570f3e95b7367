/*
 * Serves the components that take shapes from a freeform-surface file, and the collection over
 * them. Each component stands over a collector node, which its methods resolve again on each call,
 * so a node that is gone makes the call fail instead of giving old data. Deleting and breaking the
 * link go through the feature creator of the hub, which owns the collection. The collection reads
 * the collectors from the part's store whenever it lists them and wraps them through a cache.
 */
#include "components/newer/skald_components.h"

#include "apikit/argument_refusal.h"
#include "compmodel/derived_components.h"
#include "compmodel/derived_operations.h"
#include "components/hub/reference_components.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "core/model/owners.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "idl/components.h"
#include "idl/enumerators.h"
#include "paramcore/browser_util.h"
#include "platform/atl/com_bstr.h"

namespace {

HRESULT GetSkaldPart(CCalvoraPvtFactory* factory, RDxPart*& part) {
  return KxGetPartOfComponents(factory, part);
}

}  // namespace

CKxDerivedSkaldComponentBase::CKxDerivedSkaldComponentBase(CKxDerivedSkaldComponents& owner,
                                                           RDxSkaldCollector* collector,
                                                           IKxComponentOccurrence* occurrence)
    : CKxReferenceComponentBase(owner, collector, occurrence) {}

CKxDerivedSkaldComponents& CKxDerivedSkaldComponentBase::Components() const {
  return OwnerAs<CKxDerivedSkaldComponents>();
}

HRESULT CKxDerivedSkaldComponentBase::GetType(LONG* type) {
  // The type code does not depend on the node, but it is given only while the collector exists, so
  // a dead component cannot pass for a live one.
  KX_REQUIRE(NodeAs<RDxSkaldCollector>(), KxFailGone());
  return KxGetValue(TypeCode(), type);
}

HRESULT CKxDerivedSkaldComponentBase::GetParent(IDispatch** parent) {
  KX_REQUIRE(NodeAs<RDxSkaldCollector>(), KxFailGone());
  return Components().get_Parent(parent);
}

HRESULT CKxDerivedSkaldComponentBase::GetLinkedToFile(VARIANT_BOOL* linked) {
  RDxSkaldCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  // Being out of date does not count here: a live link to a changed file is still linked.
  return KxGetFlag(!collector->IsLinkBroken() && !collector->IsLinkDisabled(), linked);
}

HRESULT CKxDerivedSkaldComponentBase::GetName(BSTR* name) {
  RDxSkaldCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  return CopyToBstr(collector->GetName(), name);
}

HRESULT CKxDerivedSkaldComponentBase::DeleteComponent() {
  RDxSkaldCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  RDxPart* part = nullptr;
  // The part is needed beside the collector because the delete operation works on both; outside a
  // part the call ends here with nothing changed.
  KX_TRY(GetSkaldPart(Factory(), part));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Components().Hub().GetFeatureCreator(creator));
  return creator->DerivedComponents().DeleteDerivedComponent(*part, *collector);
}

// What a client feature owns keeps its link.
HRESULT CKxDerivedSkaldComponentBase::BreakLink() {
  RDxSkaldCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Components().Hub().GetFeatureCreator(creator));
  // Tested before the operation is called, so a refused link is left as it was.
  KX_REQUIRE(!KxHasBrowserClientFeatureAttr(collector), E_FAIL);
  return creator->DerivedComponents().BreakLink({collector});
}

HRESULT CKxDerivedSkaldComponentBase::GetHealthStatus(LONG* status) {
  RDxSkaldCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  const bool linkProblem = collector->IsLinkBroken() || collector->IsLinkDisabled();
  // Out of date is what remains when no case below applies: a live, outdated link whose flag is
  // not 1. KxGetFutureHealth calls the same link comatose unless its file is incompatible. With
  // the flag at 1, both outdated and broken links are comatose; a broken one without it is sick.
  LONG health = kOutOfDateHealth;
  if (!linkProblem && !collector->IsOutOfDate()) {
    health = kUpToDateHealth;
  } else if (collector->GetDerivedFlag() == 1) {
    health = kComatoseHealth;
  } else if (linkProblem) {
    health = kSickHealth;
  }
  // These two override the link's health, the stop node last: a suppressed component that also
  // fails the stop node test reports beyond the stop node.
  if (!collector->IsUnsuppressed())
    health = kSuppressedHealth;
  if (!RDxBrowserUtil::IsAnyNodeAboveStopNode(*collector))
    health = kBeyondStopNodeHealth;
  return KxGetValue(health, status);
}

HRESULT CKxDerivedSkaldComponentBase::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxSkaldCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  // No occurrence is passed, so the answer is the component as seen directly in its part.
  return Components().GetComponentObject(collector, KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedSkaldComponentBase::get_DependencyFeatures(ObjectsEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxSkaldCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  KX_REQUIRE(collector->GetFragment() && Factory(), E_FAIL);
  std::vector<RSeFatTransactedRef> features;
  for (RDxNode* input : collector->Dependencies()) {
    // One null or deleted input fails the whole call, while an input that is no feature is just
    // left out. Three live inputs of which two are features give a collection of two.
    KX_REQUIRE(input && !input->IsDeleted(), E_FAIL);
    if (KxMetaCast<RDxFeature>(input))
      features.emplace_back(input);
  }
  return Factory()->MakeCollectionFromRefs(features, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedSkaldComponentBase::get_SourceFileName(BSTR* result) {
  KX_CLEAR_OUT(result);
  RDxSkaldCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  // A collector without a path is a failure, not an empty name; the result has already been
  // cleared by then.
  KX_REQUIRE(!collector->GetSourcePath().empty(), E_FAIL);
  return CopyToBstr(collector->GetSourcePath(), result);
}

CKxReferenceComponents& CKxDerivedSkaldComponents::Hub() const {
  return OwnerAs<CKxReferenceComponents>();
}

// In the order of the store, which is that of making.
HRESULT CKxDerivedSkaldComponents::GetSkaldCollectors(std::vector<RDxSkaldCollector*>& collectors) {
  // Cleared before the part is sought, so a failure leaves an empty list. The pointers are plain
  // ones into the part's store and do not keep the collectors alive.
  collectors.clear();
  RDxPart* part = nullptr;
  KX_TRY(GetSkaldPart(Factory(), part));
  for (RDxSkaldCollector* collector : part->GetFragment()->GetNodes().Items<RDxSkaldCollector>()) {
    collectors.push_back(collector);
  }
  return S_OK;
}

HRESULT CKxDerivedSkaldComponents::GetComponentObject(RDxSkaldCollector* collector, REFIID iid,
                                                      void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(collector, E_INVALIDARG);
  // The key's occurrence is null for every collector, so repeated requests for one collector use
  // the same cache entry.
  const CComPtr<CKxDerivedSkaldComponent> component =
      components_.GetOrCreate({RSeFatTransactedRef(collector), nullptr}, *this, collector, nullptr);
  KX_REQUIRE(component, E_FAIL);
  // The caller's reference comes from QueryInterface; the local pointer gives up its own on
  // return.
  return component->QueryInterface(iid, result);
}

KxItemNames CKxDerivedSkaldComponents::NamesOf(RDxSkaldCollector* const& collector) {
  // An unnamed collector offers no name at all, rather than an empty one that an empty index could
  // match.
  if (collector->GetName().empty())
    return {};
  return {collector->GetName()};
}

HRESULT CKxDerivedSkaldComponents::get_Parent(IDispatch** result) {
  return KxGetParentOfComponents(Factory(), result);
}

HRESULT CKxDerivedSkaldComponents::get_Item(VARIANT index, DerivedSkaldComponent** result) {
  KX_CLEAR_OUT(result);
  // Read where it stands: a copy may make an empty text of a null one.
  const VARIANT* value = index.vt == (VT_VARIANT | VT_BYREF) ? index.pvarVal : &index;
  // Guards a by-reference variant that points at nothing, before its type is read.
  KX_REQUIRE(value, E_INVALIDARG);
  // A text can come directly or by reference, and the outer pointer is tested before it is
  // followed. Other types, such as a VT_I4 of 1, are not null names and go on to GetItem.
  const bool nullName =
      (value->vt == VT_BSTR && !value->bstrVal) ||
      (value->vt == (VT_BSTR | VT_BYREF) && (!value->pbstrVal || !*value->pbstrVal));
  KX_REQUIRE(!nullName, KxRefuseArgument(E_FAIL, L"index", KxArgumentFault::kNotGiven));
  return GetItem(index, result);
}

HRESULT CKxDerivedSkaldComponents::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  Entries collectors;
  // Outside a part the walk is empty instead of failing, unlike a direct call of
  // GetSkaldCollectors.
  if (FAILED(GetSkaldCollectors(collectors)))
    collectors.clear();
  return Enumerate(std::move(collectors), result);
}

/*
 * Implements the components that stand for a part's derived assemblies and shrinkwraps: their
 * features, suppression, file link and definition. Calls first resolve the component's node, and
 * edits go through GetEditing, which also supplies the part and the operations object that carries
 * out the change. A definition is read by building a derivation node and moving it into a new
 * definition object. It is written back by preparing the client's definition, checking that it
 * belongs to this derived assembly, applying it and then consuming it.
 */
#include "components/derived_assembly/derived_assembly_component.h"

#include <memory>
#include <string>

#include "apikit/argument_refusal.h"
#include "compmodel/derived_components.h"
#include "compmodel/derived_operations.h"
#include "components/base/collector_link.h"
#include "components/base/file_names.h"
#include "components/derived/derived_part_definition.h"
#include "components/derived_assembly/derived_assembly_components.h"
#include "components/derived_assembly/derived_assembly_definition.h"
#include "components/derived_assembly/shrinkwrap_definition.h"
#include "core/enumerators/enumerator.h"
#include "core/factory/private_factory.h"
#include "core/model/owners.h"
#include "core/own_object.h"
#include "dsgmodel/feature.h"
#include "idl/collections.h"
#include "idl/enumerators.h"
#include "idl/features/patterns/reference.h"
#include "platform/atl/com_bstr.h"

namespace {

using CKxReferenceFeaturesEnumerator =
    CKxNewEnumT<ReferenceFeaturesEnumerator, ReferenceFeature, kReferenceFeaturesEnumeratorObject>;

RDxNodes DerivedFeaturesOf(const RDxDerivedAssembly& derived) {
  return RDxKxUtil::GetDerivedAssemblyFeatures(derived);
}

}  // namespace

// The kind is recorded once, at construction, so that TypeCode can answer without resolving the
// node. A null derived assembly is accepted and counts as no shrinkwrap.
CKxDerivedAssemblyComponentBase::CKxDerivedAssemblyComponentBase(
    KxObject& owner, KxDerivedAssemblyCollection& collection, RDxDerivedAssembly* derived,
    IKxComponentOccurrence* occurrence)
    : CKxCollectorLinkComponent(owner, derived, occurrence),
      collection_(collection),
      shrinkwrap_(derived && derived->IsShrinkwrap()) {}

LONG CKxDerivedAssemblyComponentBase::TypeCode() const {
  // Two yes-or-no choices give four codes: shrinkwrap or derived assembly, and seen through an
  // occurrence or directly.
  if (shrinkwrap_) {
    return InContext() ? kShrinkwrapComponentProxyObject : kShrinkwrapComponentObject;
  }
  return InContext() ? kDerivedAssemblyComponentProxyObject : kDerivedAssemblyComponentObject;
}

HRESULT CKxDerivedAssemblyComponentBase::GetType(LONG* type) {
  // TypeCode would still answer from the recorded kind after the node is gone, so the target is
  // tested here first.
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  return KxGetValue(TypeCode(), type);
}

HRESULT CKxDerivedAssemblyComponentBase::GetParent(IDispatch** parent) {
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  // The parent reported is that of the collection, not the collection itself.
  return Collection().GetParent(parent);
}

// Gathers what an edit needs: the node, the part and the operations. The node is resolved first,
// so a component whose node cannot be reached fails before the collection is asked for anything.
HRESULT CKxDerivedAssemblyComponentBase::GetEditing(RDxDerivedAssembly*& derived, RDxPart*& part,
                                                    IKxDerivedComponentOperations*& operations) {
  operations = nullptr;
  KX_TRY(GetNode(derived));
  KX_TRY(Collection().GetPart(part));
  return Collection().GetOperations(operations);
}

HRESULT CKxDerivedAssemblyComponentBase::BreakLink() {
  RDxDerivedAssembly* derived = nullptr;
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(GetEditing(derived, part, operations));
  KX_REQUIRE(!KxHasBrowserClientFeatureAttr(derived), E_FAIL);
  // The derived assembly goes first and its features follow, all in one call: with two features
  // the list holds three nodes.
  std::vector<RDxNode*> nodes{derived};
  for (RDxNode* feature : DerivedFeaturesOf(*derived)) {
    nodes.push_back(feature);
  }
  return operations->BreakLink(nodes);
}

HRESULT CKxDerivedAssemblyComponentBase::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedAssembly* derived = nullptr;
  KX_TRY(GetNode(derived));
  // The null occurrence asks the collection for the component of the same derived assembly outside
  // any occurrence.
  return Collection().GetComponentObject(derived, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedAssemblyComponentBase::get_ReferenceFeatures(
    ReferenceFeaturesEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxDerivedAssembly* derived = nullptr;
  KX_TRY(GetNode(derived));
  const RDxNodes features = DerivedFeaturesOf(*derived);
  // Without features the call succeeds and leaves the result null, so callers have to test the
  // pointer as well as the HRESULT.
  KX_REQUIRE(!features.empty(), S_OK);
  KX_REQUIRE(Factory(), E_FAIL);
  KxObjectList objects;
  for (RDxNode* feature : features) {
    CComPtr<IUnknown> object;
    // One feature that cannot be wrapped fails the call; a partial list is not handed out.
    KX_TRY(Factory()->GetObjectFromRef(feature, KX_IID_AND_OUT(&object)));
    objects.push_back(object);
  }
  return KxCreate<CKxReferenceFeaturesEnumerator>(result, objects);
}

HRESULT CKxDerivedAssemblyComponentBase::get_Suppressed(VARIANT_BOOL* suppressed) {
  KX_REQUIRE(suppressed, E_INVALIDARG);
  RDxDerivedAssembly* derived = nullptr;
  KX_TRY(GetNode(derived));
  // True only while no feature is found unsuppressed: two suppressed out of three give false. A
  // derived assembly without features leaves it true.
  bool all = true;
  for (const RDxNode* feature : DerivedFeaturesOf(*derived)) {
    all = all && feature->IsDirectlySuppressed();
  }
  return KxGetFlag(all, suppressed);
}

HRESULT CKxDerivedAssemblyComponentBase::put_Suppressed(VARIANT_BOOL suppressed) {
  RDxDerivedAssembly* derived = nullptr;
  // Whatever code GetNode fails with, the caller gets E_FAIL here.
  KX_REQUIRE(SUCCEEDED(GetNode(derived)), E_FAIL);
  const RDxNodes features = DerivedFeaturesOf(*derived);
  // Also guards front() below, which must not be called on an empty list.
  KX_REQUIRE(!features.empty(), S_OK);
  // All features change inside one Transact call, made on the first of them. The same name is used
  // for suppressing and unsuppressing.
  return features.front()->Transact(L"Suppress", [&] {
    for (RDxNode* feature : features) {
      feature->SetSuppressed(suppressed != VARIANT_FALSE);
    }
  });
}

HRESULT CKxDerivedAssemblyComponentBase::put_SuppressLinkToFile(VARIANT_BOOL suppressed) {
  RDxDerivedAssembly* derived = nullptr;
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(GetEditing(derived, part, operations));
  // A derived assembly without a file link is not an error: S_FALSE says that nothing was done.
  KX_REQUIRE(KxIsLinkedToFile(*derived), S_FALSE);
  return operations->SuppressAssemblyLink(*part, *derived, suppressed != VARIANT_FALSE);
}

HRESULT CKxDerivedAssemblyComponentBase::Replace(BSTR fullFileName, NameValueMap*) {
  // The name is checked before the component, so a bad name is reported even if the node is gone.
  KX_TRY(KxRequireFileName(fullFileName, L"fullFileName", false));
  RDxDerivedAssembly* derived = nullptr;
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  // Gives a lost target its own failure before GetEditing resolves the node.
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  KX_TRY(GetEditing(derived, part, operations));
  return operations->ReplaceAssemblySource(*part, *derived, fullFileName);
}

// Has three outcomes: E_FAIL when the node cannot be reached or read, S_FALSE with the caller's
// node untouched when the link is not live, and S_OK with a node. S_FALSE passes SUCCEEDED, so
// callers must compare with S_OK.
HRESULT CKxDerivedAssemblyComponentBase::MakeDefinitionNode(
    std::unique_ptr<KxAssemblyDerivationNode>& node) {
  RDxDerivedAssembly* derived = nullptr;
  KX_REQUIRE(SUCCEEDED(GetNode(derived)), E_FAIL);
  KX_REQUIRE(derived->IsLinkLive(), S_FALSE);
  KX_REQUIRE(SUCCEEDED(KxDerivation::NodeOf(*derived, node)), E_FAIL);
  return S_OK;
}

namespace {

// Applies a definition of the component's derived assembly, and consumes it.
HRESULT ApplyDefinition(CKxDerivedAssemblyComponentBase& component, RDxDerivedAssembly& derived,
                        RDxPart& part, IKxDerivedComponentOperations& operations,
                        CKxDerivedAssemblyDefinitionBase& definition, LONG style) {
  (void)component;
  // Refuses a definition whose tree was made for another derived assembly, or for none yet.
  KX_REQUIRE(definition.Node()->collector == &derived, E_FAIL);
  KX_TRY(operations.ApplyAssemblyDefinition(part, derived, *definition.Node(), style));
  // Consumed only after the changes were applied, so a failed attempt leaves the definition
  // unconsumed.
  definition.Consume();
  return S_OK;
}

}  // namespace

HRESULT CKxDerivedAssemblyComponent::get_Definition(DerivedAssemblyDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  *result = nullptr;
  std::unique_ptr<KxAssemblyDerivationNode> node;
  const HRESULT made = MakeDefinitionNode(node);
  // S_FALSE must leave here too, since it comes without a node; the client then sees S_FALSE and a
  // null result.
  KX_REQUIRE(made == S_OK, made);
  auto held = std::make_shared<CKxDerivedAssemblyDefinitionBase::Held>();
  held->node = std::move(node);
  // The cast names one base to start from, because the object has several COM interfaces; the
  // query then gives the component's own interface for the definition.
  const CComQIPtr<DerivedAssemblyComponent> self(static_cast<IKxGeometryProxy*>(this));
  return KxCreate<CKxDerivedAssemblyDefinition>(result, KxOwner(*this), std::move(held), self);
}

HRESULT CKxDerivedAssemblyComponent::put_Definition(DerivedAssemblyDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  RDxDerivedAssembly* derived = nullptr;
  // A link that is not live is a failure when writing, while get_Definition answers it with
  // S_FALSE.
  KX_REQUIRE(SUCCEEDED(GetNode(derived)) && derived->IsLinkLive(), E_FAIL);
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(GetEditing(derived, part, operations));
  CKxDerivedAssemblyDefinitionBase* prepared = nullptr;
  LONG style = 0;
  KX_TRY(KxPrepareDerivedAssemblyDefinition(definition, prepared, style));
  return ApplyDefinition(*this, *derived, *part, *operations, *prepared, style);
}

HRESULT CKxShrinkwrapComponent::get_Definition(ShrinkwrapDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  *result = nullptr;
  std::unique_ptr<KxAssemblyDerivationNode> node;
  const HRESULT made = MakeDefinitionNode(node);
  // Besides passing S_FALSE on, this protects the next line, which dereferences the node.
  KX_REQUIRE(made == S_OK, made);
  // Marks the tree as a shrinkwrap's before the definition takes it over.
  node->tree.shrinkwrap = true;
  auto held = std::make_shared<CKxDerivedAssemblyDefinitionBase::Held>();
  held->node = std::move(node);
  const CComQIPtr<ShrinkwrapComponent> self(static_cast<IKxGeometryProxy*>(this));
  // The definition is owned by the shrinkwrap collection and not by this component, as a derived
  // assembly's is. Collection() is typed as the common base, so the actual type has to be tested.
  auto* owner = dynamic_cast<CKxShrinkwrapComponents*>(&Collection());
  KX_REQUIRE(owner, E_FAIL);
  return KxCreate<CKxShrinkwrapDefinition>(result, *owner, std::move(held), self);
}

HRESULT CKxShrinkwrapComponent::put_Definition(ShrinkwrapDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  RDxDerivedAssembly* derived = nullptr;
  KX_REQUIRE(SUCCEEDED(GetNode(derived)) && derived->IsLinkLive(), E_FAIL);
  CKxDerivedAssemblyDefinitionBase* prepared = nullptr;
  LONG style = 0;
  KX_TRY(KxPrepareShrinkwrapDefinition(definition, prepared, style));
  // ApplyDefinition tests this again; here it turns a foreign definition away before the part and
  // the operations are fetched.
  KX_REQUIRE(prepared->Node()->collector == derived, E_FAIL);
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(GetEditing(derived, part, operations));
  return ApplyDefinition(*this, *derived, *part, *operations, *prepared, style);
}

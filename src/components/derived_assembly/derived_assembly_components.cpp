/*
 * Lists, creates and wraps the derived assemblies and shrinkwraps of a part. Two collections share
 * the base class for reaching the part and its nodes, and the templates below for wrapping,
 * enumerating and adding. Each keeps its own cache of components, keyed by derived assembly and
 * occurrence. To add one, a client has a definition created from a file name, edits it, and passes
 * it to Add, which prepares it, creates the node and consumes the definition.
 * KxGetDerivedAssemblyObject does the reverse lookup, from a node to the collection that wraps it.
 */
#include "components/derived_assembly/derived_assembly_components.h"

#include "apikit/argument_refusal.h"
#include "compmodel/derived_components.h"
#include "compmodel/derived_operations.h"
#include "compmodel/newer_release.h"
#include "components/base/file_names.h"
#include "components/derived/derived_part_definition.h"
#include "components/derived_assembly/derived_assembly_definition.h"
#include "components/derived_assembly/shrinkwrap_definition.h"
#include "components/hub/reference_components.h"
#include "components/newer/future_assemblies.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "idl/components.h"

namespace {

// Lists what the collection wraps; a list that cannot be made gives an empty enumerator, an item
// that cannot be wrapped fails it.
template <class Interface, class Collection>
HRESULT EnumerateComponents(Collection& collection, bool shrinkwraps, IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxDerivedAssembly*> found;
  if (FAILED(collection.GetDerivedAssemblies(shrinkwraps, found)))
    found.clear();
  std::vector<CComVariant> items;
  for (RDxDerivedAssembly* derived : found) {
    CComPtr<IDispatch> item;
    // The null occurrence gives the components as seen directly in the part, not through an
    // assembly.
    KX_TRY(collection.GetComponentObject(derived, nullptr, KX_IID_AND_OUT(&item)));
    items.emplace_back(item);
  }
  return KxMakeVariantEnumerator(items, result);
}

// Makes the derived assembly of a definition, and hands out its component.
template <class Interface, class Collection>
HRESULT AddFrom(Collection& collection, CKxDerivedAssemblyDefinitionBase& definition, LONG style,
                Interface** result) {
  RDxPart* part = nullptr;
  KX_TRY(collection.GetPart(part));
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(collection.GetOperations(operations));
  RDxDerivedAssembly* derived = nullptr;
  // Creates the node in the part from the definition's tree; the component handed out next wraps
  // that new node.
  KX_TRY(operations->CreateDerivedAssembly(*part, *definition.Node(), style, derived));
  KX_TRY(collection.GetComponentObject(derived, nullptr, KX_IID_AND_OUT(result)));
  // Comes last, so that a failure in any step above leaves the definition unconsumed.
  definition.Consume();
  return S_OK;
}

// The one object of the derived assembly in the context, made on first use and kept in the
// collection's cache.
template <class Component, class Collection>
HRESULT GetOrCreateIn(Collection& collection, KxCache<KxRefContextKey, Component>& cache,
                      RDxDerivedAssembly* derived, IKxComponentOccurrence* occurrence,
                      CComPtr<Component>& component) {
  // Drops what the caller's pointer held, so it does not keep an earlier component when this call
  // fails.
  component.Release();
  KX_REQUIRE(derived, E_INVALIDARG);
  // The key joins the node and the occurrence: one derived assembly seen directly and through two
  // occurrences has three components. The collection is passed twice because the component takes
  // it both as its owner and as its typed collection.
  component = cache.GetOrCreate({RSeFatTransactedRef(derived), occurrence}, collection, collection,
                                derived, occurrence);
  return component ? S_OK : E_FAIL;
}

// That object, asked for one of its interfaces.
template <class Component, class Collection>
HRESULT HandOutFrom(Collection& collection, RDxDerivedAssembly* derived,
                    IKxComponentOccurrence* occurrence, REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(derived, E_INVALIDARG);
  CComPtr<Component> component;
  // Goes back through the collection, since only it can reach its private cache; the collection
  // then calls GetOrCreateIn with that cache.
  KX_TRY(collection.GetOrCreateComponent(derived, occurrence, component));
  return KxHandOut(component, iid, result);
}

}  // namespace

// The part is found through the hub's factory and not stored, so it is looked up anew at each
// call.
HRESULT KxDerivedAssemblyCollection::GetPart(RDxPart*& part) const {
  return KxGetPartOfComponents(Hub().Factory(), part);
}

HRESULT KxDerivedAssemblyCollection::GetOperations(
    IKxDerivedComponentOperations*& operations) const {
  return Hub().GetDerivedOperations(operations);
}

HRESULT KxDerivedAssemblyCollection::GetDerivedAssemblies(
    bool shrinkwraps, std::vector<RDxDerivedAssembly*>& found) const {
  // Cleared before anything can fail, so an error leaves an empty list and not an old one.
  found.clear();
  RDxPart* part = nullptr;
  KX_TRY(GetPart(part));
  // Those of newer-release files are the newer-release collection's.
  for (RDxDerivedAssembly* derived : part->GetFragment()->GetNodes().Items<RDxDerivedAssembly>()) {
    // The two tests split the nodes: with true only shrinkwraps are kept, with false only the
    // others, and a newer-release one is in neither list. KxGetDerivedAssemblyObject sorts single
    // nodes by the same rules.
    if (derived->IsShrinkwrap() == shrinkwraps && !RDxFutureDerivedSynchronizer::Of(*derived))
      found.push_back(derived);
  }
  return S_OK;
}

HRESULT KxDerivedAssemblyCollection::MakeNewDefinitionNode(
    BSTR fullFileName, std::unique_ptr<KxAssemblyDerivationNode>& node) const {
  // Any node the caller held is released first, even if the name is then refused.
  node.reset();
  KX_TRY(KxRequireFileName(fullFileName, L"fullFileName", true));
  RDxPart* part = nullptr;
  KX_TRY(GetPart(part));
  const HRESULT opened = KxDerivation::OpenAssemblySource(*part, fullFileName, node);
  // The opening error is turned into a refusal that names the argument, so the client learns that
  // the file name was at fault.
  KX_REQUIRE(SUCCEEDED(opened), KxRefuseSourceName(opened, L"fullFileName"));
  return S_OK;
}

HRESULT KxDerivedAssemblyCollection::GetParent(IDispatch** parent) const {
  return KxGetParentOfComponents(Hub().Factory(), parent);
}

// The hub is the collection's owner; the base reaches the factory and the operations through it.
CKxReferenceComponents& CKxDerivedAssemblyComponents::Hub() const {
  return OwnerAs<CKxReferenceComponents>();
}

HRESULT CKxDerivedAssemblyComponents::GetOrCreateComponent(
    RDxDerivedAssembly* derived, IKxComponentOccurrence* occurrence,
    CComPtr<CKxDerivedAssemblyComponent>& component) {
  return GetOrCreateIn(*this, components_, derived, occurrence, component);
}

HRESULT CKxDerivedAssemblyComponents::GetComponentObject(RDxDerivedAssembly* derived,
                                                         IKxComponentOccurrence* occurrence,
                                                         REFIID iid, void** result) {
  return HandOutFrom<CKxDerivedAssemblyComponent>(*this, derived, occurrence, iid, result);
}

HRESULT CKxDerivedAssemblyComponents::WrapItem(RDxDerivedAssembly* const& derived,
                                               DerivedAssemblyComponent** result) {
  // The enumerated and indexed items carry no occurrence, so they are the same cached components
  // that get__NewEnum lists.
  return GetComponentObject(derived, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedAssemblyComponents::get__NewEnum(IUnknown** result) {
  return EnumerateComponents<DerivedAssemblyComponent>(*this, false, result);
}

HRESULT CKxDerivedAssemblyComponents::Add(DerivedAssemblyDefinition* definition,
                                          DerivedAssemblyComponent** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  IKxDerivedComponentOperations* operations = nullptr;
  // The pointer is not used further here. Fetching it makes the call fail before the definition is
  // prepared if there are no operations; AddFrom fetches it again for the work itself.
  KX_TRY(GetOperations(operations));
  CKxDerivedAssemblyDefinitionBase* prepared = nullptr;
  LONG style = 0;
  KX_TRY(KxPrepareDerivedAssemblyDefinition(definition, prepared, style));
  return AddFrom(*this, *prepared, style, result);
}

// Common body of the two create calls, which differ only in the starting state of the tree's
// others node.
HRESULT CKxDerivedAssemblyComponents::MakeDefinition(BSTR fullFileName, bool othersExcluded,
                                                     DerivedAssemblyDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  auto held = std::make_shared<CKxDerivedAssemblyDefinitionBase::Held>();
  // The holder's node is filled before the definition is made, so a refused file name creates no
  // definition and leaves the result null.
  KX_TRY(MakeNewDefinitionNode(fullFileName, held->node));
  if (othersExcluded) {
    held->node->tree.others.SetState(KxDerivedState::kExcluded);
  }
  // The last argument is null because no component exists yet; a definition read from a component
  // passes that component here.
  return KxCreate<CKxDerivedAssemblyDefinition>(result, KxOwner(*this), std::move(held), nullptr);
}

HRESULT CKxDerivedAssemblyComponents::CreateDefinition(BSTR fullFileName,
                                                       DerivedAssemblyDefinition** result) {
  return MakeDefinition(fullFileName, false, result);
}

HRESULT CKxDerivedAssemblyComponents::CreateDefinitionWithOthersExcluded(
    BSTR fullFileName, DerivedAssemblyDefinition** result) {
  return MakeDefinition(fullFileName, true, result);
}

CKxReferenceComponents& CKxShrinkwrapComponents::Hub() const {
  return OwnerAs<CKxReferenceComponents>();
}

HRESULT CKxShrinkwrapComponents::GetOrCreateComponent(RDxDerivedAssembly* derived,
                                                      IKxComponentOccurrence* occurrence,
                                                      CComPtr<CKxShrinkwrapComponent>& component) {
  return GetOrCreateIn(*this, components_, derived, occurrence, component);
}

HRESULT CKxShrinkwrapComponents::GetComponentObject(RDxDerivedAssembly* derived,
                                                    IKxComponentOccurrence* occurrence, REFIID iid,
                                                    void** result) {
  return HandOutFrom<CKxShrinkwrapComponent>(*this, derived, occurrence, iid, result);
}

HRESULT CKxShrinkwrapComponents::WrapItem(RDxDerivedAssembly* const& derived,
                                          ShrinkwrapComponent** result) {
  return GetComponentObject(derived, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxShrinkwrapComponents::get__NewEnum(IUnknown** result) {
  return EnumerateComponents<ShrinkwrapComponent>(*this, true, result);
}

HRESULT CKxShrinkwrapComponents::Add(ShrinkwrapDefinition* definition,
                                     ShrinkwrapComponent** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CKxDerivedAssemblyDefinitionBase* prepared = nullptr;
  LONG style = 0;
  KX_TRY(KxPrepareShrinkwrapDefinition(definition, prepared, style));
  // A new shrinkwrap needs the source assembly itself, so a definition whose source cannot be
  // reached is refused before anything is created.
  KX_REQUIRE(prepared->Node()->source.get(), E_FAIL);
  return AddFrom(*this, *prepared, style, result);
}

HRESULT CKxShrinkwrapComponents::CreateDefinition(BSTR fullFileName,
                                                  ShrinkwrapDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  auto held = std::make_shared<CKxDerivedAssemblyDefinitionBase::Held>();
  KX_TRY(MakeNewDefinitionNode(fullFileName, held->node));
  // Has to be set before the definition takes the node over, because the tree that
  // CreateDefinition opens is the same for both kinds.
  held->node->tree.shrinkwrap = true;
  CComPtr<ShrinkwrapDefinition> made;
  // Kept in a local pointer until the style is set: if that fails, the definition is released and
  // the caller's result stays null.
  KX_TRY(KxCreate<CKxShrinkwrapDefinition>(&made, *this, std::move(held), nullptr));
  // The starting style goes through the definition's own setter, so its failure also fails the
  // creation.
  KX_TRY(made->put_DeriveStyle(0x13B03));
  *result = made.Detach();
  return S_OK;
}

HRESULT KxGetDerivedAssemblyObject(CCalvoraPvtFactory& factory, RDxDerivedAssembly* derived,
                                   IKxComponentOccurrence* occurrence, REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(derived, E_INVALIDARG);
  CComPtr<CKxReferenceComponents> hub;
  KX_TRY(KxGetReferenceComponents(factory, hub));
  // Tested before the shrinkwrap flag, because a newer-release derived assembly belongs to its own
  // collection whichever kind it is.
  if (RDxFutureDerivedSynchronizer::Of(*derived)) {
    const CComPtr<CKxDerivedFutureAssemblyComponents> future =
        hub->GetDerivedFutureAssemblyComponents();
    KX_REQUIRE(future, E_OUTOFMEMORY);
    return future->GetComponentObject(derived, occurrence, iid, result);
  }
  if (derived->IsShrinkwrap()) {
    // The local pointer keeps the collection alive during the call.
    const CComPtr<CKxShrinkwrapComponents> components = hub->GetShrinkwrapComponents();
    KX_REQUIRE(components, E_OUTOFMEMORY);
    return components->GetComponentObject(derived, occurrence, iid, result);
  }
  // What is neither from a newer release nor a shrinkwrap falls to the derived assembly
  // collection.
  const CComPtr<CKxDerivedAssemblyComponents> components = hub->GetDerivedAssemblyComponents();
  KX_REQUIRE(components, E_OUTOFMEMORY);
  return components->GetComponentObject(derived, occurrence, iid, result);
}

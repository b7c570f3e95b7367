#pragma once

#include <string>
#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/make_object.h"
#include "compmodel/derived_operations.h"
#include "components/hub/reference_components.h"
#include "components/newer/future_definition.h"
#include "components/newer/future_parts.h"
#include "core/cache.h"
#include "core/own_object.h"
#include "core/ref_context_key.h"
#include "dsgmodel/part.h"

// What the derived parts and the derived assemblies of newer-release files share in making one:
// `components` is either collection, `Definition` the definition class it makes.

// The nodes that newer-release files brought into the edited part, whatever their link: what
// `kind` finds of each file's synchronizer.
template <class Collection, class Node>
HRESULT KxListFutureDerived(Collection& components,
                            Node* (RDxFutureDerivedSynchronizer::*kind)() const,
                            std::vector<Node*>& nodes) {
  nodes.clear();
  RDxPart* part = nullptr;
  KX_TRY(components.GetPart(part));
  for (RDxFutureDerivedSynchronizer* synchronizer :
       part->GetFragment()->GetNodes().Items<RDxFutureDerivedSynchronizer>()) {
    if (Node* derived = (synchronizer->*kind)())
      nodes.push_back(derived);
  }
  return S_OK;
}

// The one component of `derived` in the context of `occurrence`, made by `components` on first
// asking and kept in `cache`.
template <class Component, class Collection, class Node>
HRESULT KxGetFutureComponent(KxCache<KxRefContextKey, Component>& cache, Collection& components,
                             Node* derived, IKxComponentOccurrence* occurrence,
                             CComPtr<Component>& component) {
  component.Release();
  KX_REQUIRE(derived, E_INVALIDARG);
  component = cache.GetOrCreate({RSeFatTransactedRef(derived), occurrence}, components, derived,
                                occurrence);
  return component ? S_OK : E_FAIL;
}

// That component, handed out as `iid`.
template <class Component, class Collection, class Node>
HRESULT KxHandOutFutureComponent(Collection& components, Node* derived,
                                 IKxComponentOccurrence* occurrence, REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<Component> component;
  KX_TRY(components.GetOrCreateComponent(derived, occurrence, component));
  return KxHandOut(component, iid, result);
}

// A new definition that reads `fullFileName`, a file of a newer release.
template <class Definition, class Collection, class Interface>
HRESULT KxCreateFutureDefinition(Collection& components, BSTR fullFileName, Interface** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_TRY(KxCheckFutureFile(fullFileName));
  return KxCreate<Definition>(result, components, std::wstring(fullFileName));
}

// A new component of the edited part, derived by `create` from the file that `definition` reads
// with what it includes (`wholePart` for a part's include list). The definition stays as it is,
// to be added again.
template <class Definition, class Component, class Collection, class DefinitionInterface,
          class Node, class ComponentInterface>
HRESULT KxAddFutureComponent(
    Collection& components, DefinitionInterface* definition, bool wholePart,
    HRESULT (IKxDerivedComponentOperations::*create)(RDxPart&, const KxFutureImport&, Node*&),
    ComponentInterface** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  auto* own = KxOwnObject<Definition>(definition);
  KX_REQUIRE(own, KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kWrongKind,
                                   L"a definition that CreateDefinition made"));
  RDxPart* part = nullptr;
  IKxDerivedComponentOperations* operations = nullptr;
  KX_TRY(components.Hub().GetDerivedEditing(part, operations));
  KxFutureImport import;
  Node* derived = nullptr;
  HRESULT made = own->GetIncludeList(import, wholePart);
  if (SUCCEEDED(made)) {
    made = (operations->*create)(*part, import, derived);
  }
  KX_TRY(own->ExplainFailure(made, L"definition"));
  CComPtr<Component> component;
  KX_TRY(components.GetOrCreateComponent(derived, nullptr, component));
  return KxHandOut(component, result);
}

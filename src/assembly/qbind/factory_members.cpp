// The private factory's ways to the connection halves of a document.

#include "apikit/document_support.h"
#include "apikit/occurrence.h"
#include "asmmodel/qbind/qbind.h"
#include "assembly/qbind/definitions.h"
#include "assembly/qbind/results.h"
#include "core/enumerators/enumerator.h"
#include "core/factory/private_factory.h"
#include "idl/components.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"

HRESULT KxMakeqBindDefinitionsEnumerator(const std::vector<CComPtr<qBindDefinition>>& definitions,
                                         qBindDefinitionsEnumerator** result) {
  using Enumerator =
      CKxNewEnumT<qBindDefinitionsEnumerator, qBindDefinition, kqBindDefinitionsEnumeratorObject>;
  return KxCreate<Enumerator>(result, definitions);
}

HRESULT CCalvoraPvtFactory::GetqBindDefinitions(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerDocument<CKxqBindDefinitions>(), iid, result);
}

// Any node that is no connection half is refused with E_INVALIDARG. The object comes from the
// collection that this factory's document keeps, so a request has to go to the factory of the
// document that holds the half.
HRESULT CCalvoraPvtFactory::GetqBindDefinitionObject(RSeIDed* definition,
                                                     IKxComponentOccurrence* context, REFIID iid,
                                                     void** result) {
  KX_CLEAR_OUT(result);
  auto* internal = KxMetaCast<RDxCompInterfaceDefinition>(definition);
  KX_REQUIRE(internal, E_INVALIDARG);
  CComPtr<CKxqBindDefinitions> definitions;
  KX_TRY(PerDocument(definitions));
  return definitions->GetOrCreateDefinitionObject(*internal, context, iid, result);
}

// Goes from the occurrence to its definition, on to the definition's document, and lets that
// document's own factory wrap each half with the occurrence as context.
HRESULT CCalvoraPvtFactory::GetqBindDefinitionsOfOccurrence(IUnknown* occurrence,
                                                            qBindDefinitionsEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(occurrence, E_INVALIDARG);
  const CComQIPtr<IKxComponentOccurrence> context(occurrence);
  const CComQIPtr<ComponentOccurrence> placed(occurrence);
  // An object that is no occurrence fails with E_FAIL, a null one with E_INVALIDARG. Both
  // interfaces are needed: one is handed on as the context, the other leads to the definition.
  KX_REQUIRE(context && placed, E_FAIL);
  // The halves belong to the placed document, which sees them through the occurrence.
  CComPtr<ComponentDefinition> definition;
  CComPtr<IDispatch> document;
  KX_TRY(placed->get_Definition(&definition));
  KX_REQUIRE(definition, E_FAIL);
  KX_TRY(definition->get_Document(&document));
  const CComQIPtr<_IKxTarvelonDocumentSupport> support(document);
  CComPtr<_IKxCalvoraPvtFactory> factory;
  KX_REQUIRE(support && SUCCEEDED(support->GetPrivateFactory(&factory)) && factory, E_FAIL);
  RDxComplexTemplate* root = nullptr;
  KX_REQUIRE(SUCCEEDED(support->GetRootComponent(&root)) && root && root->GetFragment(), E_FAIL);
  // The first half that cannot be wrapped ends the call with its error, and the result stays null.
  // A document without halves gives an empty enumerator rather than an error.
  std::vector<CComPtr<qBindDefinition>> items;
  for (RDxCompInterfaceDefinition* node : KxqBind::DefinitionsOf(*root->GetFragment())) {
    CComPtr<qBindDefinition> item;
    KX_TRY(factory->GetqBindDefinitionObject(node, context, KX_IID_AND_OUT(&item)));
    items.push_back(item);
  }
  return KxMakeqBindDefinitionsEnumerator(items, result);
}

HRESULT CCalvoraPvtFactory::GetqBindResults(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  // Tested before the collection is asked for, so that a document that is no assembly never gets
  // one.
  KX_REQUIRE(GetDocumentType() == KxDocumentType::kAssembly, E_FAIL);
  return KxHandOutMade(PerDocument<CKxqBindResults>(), iid, result);
}

// The cast admits every constraint, and the collection narrows the choice: for one that no halves
// made it answers S_FALSE and a null object. A caller therefore has to test the pointer and not
// just the code.
HRESULT CCalvoraPvtFactory::GetqBindResultObject(RSeIDed* result, IKxComponentOccurrence* context,
                                                 REFIID iid, void** object) {
  KX_CLEAR_OUT(object);
  auto* constraint = KxMetaCast<RDxConstraint>(result);
  KX_REQUIRE(constraint, E_INVALIDARG);
  CComPtr<CKxqBindResults> results;
  KX_TRY(PerDocument(results));
  return results->GetOrCreateResultObject(*constraint, context, iid, object);
}

// The private factory's ways to the connection halves of a document.

#include "asmmodel/qbind/qbind.h"
#include "assembly/qbind/definitions.h"
#include "assembly/qbind/results.h"
#include "core/factory/private_factory.h"
#include "paramcore/fragment.h"

HRESULT CCalvoraPvtFactory::GetqBindDefinitions(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerDocument<CKxqBindDefinitions>(), iid, result);
}

HRESULT CCalvoraPvtFactory::GetqBindDefinitionObject(RSeIDed* definition,
                                                     IKxComponentOccurrence* context, REFIID iid,
                                                     void** result) {
  KX_CLEAR_OUT(result);
  auto* internal = KxMetaCast<RDxCompInterfaceDefinition>(definition);
  KX_REQUIRE(internal, E_INVALIDARG);
  const CComPtr<CKxqBindDefinitions> definitions = PerDocument<CKxqBindDefinitions>();
  KX_REQUIRE(definitions, E_FAIL);
  return definitions->GetOrCreateDefinitionObject(*internal, context, iid, result);
}

HRESULT CCalvoraPvtFactory::GetqBindResults(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(GetDocumentType() == KxDocumentType::kAssembly, E_FAIL);
  return KxHandOutMade(PerDocument<CKxqBindResults>(), iid, result);
}

HRESULT CCalvoraPvtFactory::GetqBindResultObject(RSeIDed* result, IKxComponentOccurrence* context,
                                                 REFIID iid, void** object) {
  KX_CLEAR_OUT(object);
  auto* constraint = KxMetaCast<RDxAssyConstraint>(result);
  KX_REQUIRE(constraint, E_INVALIDARG);
  const CComPtr<CKxqBindResults> results = PerDocument<CKxqBindResults>();
  KX_REQUIRE(results, E_FAIL);
  return results->GetOrCreateResultObject(*constraint, context, iid, object);
}

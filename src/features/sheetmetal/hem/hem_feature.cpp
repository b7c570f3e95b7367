/*
 * Gives a hem its definition and makes new hems in two steps. CreateHemDefinition checks the
 * client's edges and returns a transient definition with defaults, which the client may then
 * change. Add reads that definition's values, has the sheet-metal service create the hem and wraps
 * it for the client.
 */
#include "features/sheetmetal/hem/hem_feature.h"

#include "apikit/argument_refusal.h"
#include "core/clients_definition.h"
#include "core/document_state.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"

HRESULT CKxHemFeature::get_Definition(HemDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxHemFeatures::CreateHemDefinition(EdgeCollection* edges, HemDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  // A closed part's says so, where its defaults would be taken for exhausted memory.
  KX_TRY(KxRequireOpenDocument(*this));
  std::vector<MIxEDGE> read;
  // This pass only tests the edges; `read` is then dropped, since the definition keeps the
  // collection itself and reads it again on Add.
  KX_TRY(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
      edges, read, CKxSheetMetalFeatureDefinitionBase::kLinearEdge));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_REQUIRE(SUCCEEDED(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal)), E_FAIL);
  const CComPtr<CKxTransientHemDefinition> definition =
      KxNew<CKxTransientHemDefinition>(*sheetMetal, edges);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  KX_TRY(KxOnlyExhaustion(definition->TakeDefaults()));
  return KxHandOut(definition, result);
}

HRESULT CKxHemFeatures::Add(HemDefinition* definition, HemFeature** result) {
  KX_CLEAR_OUT(result);
  CKxTransientHemDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(transient->GetSheetMetalService(service));
  KxHemValues values;
  // Read before CreateHem, so that a failure here returns with no hem made.
  KX_TRY(transient->GetValues(values));
  RDxFeature* hem = nullptr;
  KX_TRY(service->Hems().CreateHem(values, hem));
  return WrapNewFeature(hem, result, E_INVALIDARG);
}

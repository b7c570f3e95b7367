/*
 * Gives a client the definition of an existing bend and turns a client's description into a new
 * one. CreateBendDefinition builds a transient definition that leaves the model as it is. Add
 * reads that object's values, has the sheet-metal service make the bend and wraps it for the
 * client.
 */
#include "features/sheetmetal/bend/bend_feature.h"

#include "apikit/argument_refusal.h"
#include "core/clients_definition.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"

HRESULT CKxBendFeature::get_Definition(BendDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxBendFeatures::CreateBendDefinition(EdgeCollection* edges, BendDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  const CComPtr<CKxTransientBendDefinition> made = KxNew<CKxTransientBendDefinition>(*sheetMetal);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // Checked before the edges go in, so a definition whose defaults or options could not be made is
  // not handed out.
  KX_TRY(made->GetDefaultsResult());
  KX_TRY(made->put_Edges(edges));
  return KxHandOut(made, result);
}

HRESULT CKxBendFeatures::Add(BendDefinition* definition, BendFeature** result) {
  KX_CLEAR_OUT(result);
  CKxTransientBendDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Factory(), service));
  KxBendValues values;
  // A lost unfold method or unreadable edges fail here, before CreateBend is asked for anything.
  KX_TRY(transient->GetValues(values));
  MBxBend* bend = nullptr;
  KX_TRY(service->Bends().CreateBend(values, bend));
  return WrapNewFeature(bend, result, E_INVALIDARG);
}

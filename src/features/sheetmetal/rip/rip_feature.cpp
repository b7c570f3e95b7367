/*
 * Connects definitions with the rips of the model. A client gets a transient definition for a
 * face, sets it up, and passes it to Add to make a rip or to put_Definition to change one. Both
 * take the values through GetValues and hand them to the sheet-metal service, while get_Definition
 * gives out the feature's live definition.
 */
#include "features/sheetmetal/rip/rip_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/faces.h"
#include "core/arguments/own_objects.h"
#include "core/clients_definition.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "idl/topology.h"

HRESULT CKxRipFeature::get_Definition(RipDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxRipFeature::put_Definition(RipDefinition* definition) {
  const CKxTransientRipDefinition* transient = nullptr;
  // The object has to lead to a CKxTransientRipDefinition, the form that has GetValues.
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient, L"Definition"));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Hub().Factory(), service));
  RDxFeature* rip = nullptr;
  KX_TRY(GetFeature(rip));
  KxRipValues values;
  // Points and face are checked in this call, so a definition that is incomplete or out of date is
  // refused before the rip is touched.
  KX_TRY(transient->GetValues(values));
  return service->Rips().ModifyRip(*rip, values);
}

HRESULT CKxRipFeatures::CreateRipDefinition(Face* face, RipDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kNotGiven));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  // A face that stands for nothing is no face to rip.
  MIxFACE entity;
  KX_TRY(KxReadFace(face, entity));
  const CComPtr<CKxTransientRipDefinition> made =
      KxNew<CKxTransientRipDefinition>(*sheetMetal, entity);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->CheckMade());
  return KxHandOut(made, result);
}

HRESULT CKxRipFeatures::Add(RipDefinition* definition, RipFeature** result) {
  KX_CLEAR_OUT(result);
  const CKxTransientRipDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(transient->GetSheetMetalService(service));
  KxRipValues values;
  KX_TRY(transient->GetValues(values));
  // The rip is made in the part of its face: a face of another part is refused as the Face, not
  // taken for that part.
  KX_TRY(KxNameTheProperty(KxRequireOwnNode(Factory(), values.face ? values.face.Body() : nullptr),
                           L"Face"));
  // Nothing is made until the face, the points and the part have been accepted, so a refusal
  // leaves no rip behind.
  RDxFeature* rip = nullptr;
  KX_TRY(service->Rips().CreateRip(values, rip));
  return WrapNewFeature(rip, result);
}

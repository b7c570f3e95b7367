/*
 * Connects a datum identifier's object to its definition, its datum and its leader. The datum is
 * looked up through the identifier's name state on each call, and its object comes from the hub in
 * this object's context. Definition and leader requests share one definition object, made on first
 * use.
 */
#include "annotations/gdt/datums/datum_identifier.h"

#include "annotations/core/hub.h"
#include "annotations/gdt/datums/datum_identifier_definitions.h"
#include "apikit/get_value.h"

CComPtr<CKxModelDatumIdentifierDefinition> CKxModelDatumIdentifier::Definition() {
  return definition_.GetOrCreate(*this);
}

HRESULT CKxModelDatumIdentifier::get_Definition(ModelDatumIdentifierDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(Definition(), KX_IID_AND_OUT(result));
}

// An identifier is changed through its definition's members, never replaced.
HRESULT CKxModelDatumIdentifier::put_Definition(ModelDatumIdentifierDefinition*) {
  return E_NOTIMPL;
}

HRESULT CKxModelDatumIdentifier::get_HasDatum(VARIANT_BOOL* has) {
  KX_CLEAR_OUT(has);
  DUx3daDatumIdConstraint* identifier = nullptr;
  KX_TRY(GetIdentifier(identifier));
  const DUx3daDatumNameState* name = identifier->GetNameState();
  // Lacking a name state or a datum is a valid answer here, false, whereas `get_Datum` gives
  // E_FAIL for the same state.
  return KxGetFlag(name && name->GetDatumCollector(), has);
}

HRESULT CKxModelDatumIdentifier::get_Datum(ModelDatum** result) {
  KX_CLEAR_OUT(result);
  DUx3daDatumIdConstraint* identifier = nullptr;
  KX_TRY(GetIdentifier(identifier));
  const DUx3daDatumNameState* name = identifier->GetNameState();
  KX_REQUIRE(name && name->GetDatumCollector(), E_FAIL);
  return Hub().GetDatumObject(name->GetDatumCollector(), Occurrence(), result);
}

HRESULT CKxModelDatumIdentifier::GetLeaderObject(CComPtr<CKxModelLeader>& leader) {
  leader.Release();
  DUx3daDatumIdConstraint* identifier = nullptr;
  // The pointer is not used further: fetching it makes the call fail for an identifier that is
  // gone, before a definition is made or asked for its leader.
  KX_TRY(GetIdentifier(identifier));
  const CComPtr<CKxModelDatumIdentifierDefinition> definition = Definition();
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  leader = definition->GetLeaderObject();
  return leader ? S_OK : E_OUTOFMEMORY;
}

HRESULT KxMakeDatumIdentifierObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                    IKxComponentOccurrence* occurrence,
                                    CComPtr<CKxModelAnnotationBase>& object) {
  object = KxNew<CKxModelDatumIdentifier>(hub, &annotation, occurrence);
  return object ? S_OK : E_OUTOFMEMORY;
}

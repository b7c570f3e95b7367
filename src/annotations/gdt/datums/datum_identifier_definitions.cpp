/*
 * Serves an identifier's definition in two forms. The live one goes through its annotation object
 * to the host's identifier or leader on each arrowhead or label call, and keeps neither value
 * itself. The transient one holds both in fields until an identifier is built from it. Copying
 * either form gives a transient definition, which can then be changed without touching the host.
 */
#include "annotations/gdt/datums/datum_identifier_definitions.h"

#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "annotations/gdt/datums/datum_identifier.h"
#include "annotations/leaders/leaders.h"
#include "apikit/argument_refusal.h"
#include "objstore/services.h"

CKxModelDatumIdentifierDefinition::CKxModelDatumIdentifierDefinition(
    CKxModelDatumIdentifier& identifier)
    : Served(identifier) {}

// Narrows the annotation to an identifier. An annotation of another kind gives E_FAIL with a null
// pointer, so callers may use the pointer unchecked after success.
HRESULT CKxModelDatumIdentifierDefinition::GetIdentifier(
    DUx3daDatumIdConstraint*& identifier) const {
  identifier = nullptr;
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Annotation().GetAnnotation(annotation));
  identifier = KxMetaCast<DUx3daDatumIdConstraint>(annotation);
  return identifier ? S_OK : E_FAIL;
}

HRESULT CKxModelDatumIdentifierDefinition::get_ArrowheadType(LONG* type) {
  KX_CLEAR_OUT(type);
  // The arrowhead belongs to the leader, not to the identifier, so both accessors go through the
  // leader's object and fail with E_FAIL when there is none.
  const CComPtr<CKxModelLeader> leader = GetLeaderObject();
  KX_REQUIRE(leader, E_FAIL);
  return leader->get_ArrowheadType(type);
}

HRESULT CKxModelDatumIdentifierDefinition::put_ArrowheadType(LONG type) {
  const CComPtr<CKxModelLeader> leader = GetLeaderObject();
  KX_REQUIRE(leader, E_FAIL);
  return leader->put_ArrowheadType(type);
}

HRESULT CKxModelDatumIdentifierDefinition::Copy(ModelDatumIdentifierDefinition** result) {
  return KxCopyDefinition<CKxTransientModelDatumIdentifierDefinition>(*this, result);
}

HRESULT CKxModelDatumIdentifierDefinition::get_DatumLabel(BSTR* label) {
  KX_CLEAR_OUT(label);
  DUx3daDatumIdConstraint* identifier = nullptr;
  KX_TRY(GetIdentifier(identifier));
  const DUx3daDatumNameState* name = identifier->GetNameState();
  KX_REQUIRE(name, E_FAIL);
  return CopyToBstr(name->GetLabel(), label);
}

// The label is handed on as it is, even when it is the present one: the whole datum takes it.
HRESULT CKxModelDatumIdentifierDefinition::put_DatumLabel(BSTR label) {
  // A null label is refused here, while the transient definition accepts one as having no label.
  KX_REQUIRE(label, KxRefuseArgument(E_INVALIDARG, L"DatumLabel", KxArgumentFault::kNotGiven));
  DUx3daDatumIdConstraint* identifier = nullptr;
  KX_TRY(GetIdentifier(identifier));
  auto* service = KxGetInterface<IKxGdtService>(identifier);
  KX_REQUIRE(service, E_FAIL);
  UCx3daDatumIdUtil util;
  util.label = label;
  return service->ApplyDatumIdentifier(*identifier, util);
}

HRESULT CKxModelDatumIdentifierDefinition::get_Parent(ModelDatumIdentifier** result) {
  KX_CLEAR_OUT(result);
  return Annotation().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxModelDatumIdentifierDefinition::CopyTo(
    CKxTransientModelDatumIdentifierDefinition& target) {
  // The identifier is fetched only as a check: a lost one fails the copy before anything is
  // written to the target.
  DUx3daDatumIdConstraint* identifier = nullptr;
  KX_TRY(GetIdentifier(identifier));
  return CopySymbolTo(target);
}

HRESULT CKxTransientModelDatumIdentifierDefinition::get_ArrowheadType(LONG* type) {
  return KxGetValue(arrowheadType_, type);
}

HRESULT CKxTransientModelDatumIdentifierDefinition::put_ArrowheadType(LONG type) {
  // The value is stored without a check; one that is no arrowhead is refused when an identifier is
  // built from the definition.
  arrowheadType_ = type;
  return S_OK;
}

HRESULT CKxTransientModelDatumIdentifierDefinition::Copy(ModelDatumIdentifierDefinition** result) {
  return KxCopyDefinition<CKxTransientModelDatumIdentifierDefinition>(*this, result);
}

HRESULT CKxTransientModelDatumIdentifierDefinition::get_DatumLabel(BSTR* label) {
  KX_CLEAR_OUT(label);
  return label_.CopyTo(label);
}

HRESULT CKxTransientModelDatumIdentifierDefinition::put_DatumLabel(BSTR label) {
  CComBSTR copy(label);
  // A null copy means a failed allocation only if a label was given. The field is assigned after
  // this check, so a failure leaves the earlier label in place.
  KX_REQUIRE(!label || copy, E_OUTOFMEMORY);
  label_ = std::move(copy);
  return S_OK;
}

HRESULT CKxTransientModelDatumIdentifierDefinition::get_Parent(ModelDatumIdentifier** result) {
  KX_CLEAR_OUT(result);
  // A definition in memory has no identifier yet, so the answer is a null parent with success, not
  // an error.
  return S_OK;
}

HRESULT CKxTransientModelDatumIdentifierDefinition::CopyTo(
    CKxTransientModelDatumIdentifierDefinition& target) {
  KX_TRY(CopySymbolTo(target));
  target.arrowheadType_ = arrowheadType_;
  // Going through the setter gives the target a string of its own and reports a failed allocation.
  return target.put_DatumLabel(label_);
}

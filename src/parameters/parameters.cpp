#include "parameters/parameters.h"

#include "core/factory/private_factory.h"
#include "parameters/collections/typed_collections.h"
#include "parameters/groups/groups.h"
#include "parameters/parameter/real_parameter.h"
#include "parameters/tables/derived_tables.h"
#include "parameters/tables/parameter_tables.h"

CKxParameters::CKxParameters(KxObject& factory) : CKxParametersCollection(factory) {}

CKxParameters::~CKxParameters() = default;

HRESULT CKxParameters::GetParameterObject(RDxScalar& parameter, REFIID iid, void** result) {
  const KxParameterKind& kind = KxKindOfParameter(parameter);
  CComPtr<CKxRealParameter> object = parameters_.Find(&parameter);
  if (!object || &object->Kind() != &kind) {
    object = parameters_.Insert(&parameter, kind.create(*this, parameter));
  }
  return KxHandOut(object, iid, result);
}

void CKxParameters::RemoveParameterObject(const RSeFatTransactedRef& parameter) {
  parameters_.Erase(parameter);
}

HRESULT CKxParameters::GetOrCreateParameterTable(CCalvoraPvtFactory& factory,
                                                 RDxExternalParamFolder* folder, REFIID iid,
                                                 void** result) {
  KX_REQUIRE(folder, E_FAIL);
  CComPtr<CKxParameters> hub;
  KX_TRY(factory.PerRepresentation(hub));
  return KxHandOut(hub->tables_.GetOrCreate(folder, *hub, folder), iid, result);
}

HRESULT CKxParameters::GetOrCreateDerivedTable(CCalvoraPvtFactory& factory,
                                               RDxDirectedConstraint* constraint, REFIID iid,
                                               void** result) {
  KX_REQUIRE(constraint, E_FAIL);
  CComPtr<CKxParameters> hub;
  KX_TRY(factory.PerRepresentation(hub));
  const CComPtr<CKxDerivedParameterTables> tables = hub->derivedTables_.GetOrCreate(*hub);
  KX_REQUIRE(tables, E_OUTOFMEMORY);
  return KxHandOut(tables->GetDerivedParameterTableObject(*constraint), iid, result);
}

template <class Collection, class Interface>
HRESULT CKxParameters::CreateUnlessDrawing(Interface** result) {
  return IsDrawing() ? KxGetNullObject(result) : KxCreate<Collection>(result, *Factory());
}

HRESULT CKxParameters::get_ModelParameters(ModelParameters** result) {
  return CreateUnlessDrawing<CKxModelParameters>(result);
}

HRESULT CKxParameters::get_ReferenceParameters(ReferenceParameters** result) {
  return CreateUnlessDrawing<CKxReferenceParameters>(result);
}

HRESULT CKxParameters::get_UserParameters(UserParameters** result) {
  return KxCreate<CKxUserParameters>(result, *Factory());
}

HRESULT CKxParameters::get_FinishParameters(FinishParameters** result) {
  return KxCreate<CKxFinishParameters>(result, *Factory());
}

HRESULT CKxParameters::get_ParameterTables(ParameterTables** result) {
  return CreateUnlessDrawing<CKxParameterTables>(result);
}

HRESULT CKxParameters::get_DerivedParameterTables(DerivedParameterTables** result) {
  return IsDrawing() ? KxGetNullObject(result)
                     : KxHandOut(derivedTables_.GetOrCreate(*this), result);
}

HRESULT CKxParameters::get_CustomParameterGroups(CustomParameterGroups** result) {
  return KxHandOut(groups_.GetOrCreate(*this), result);
}

HRESULT CKxParameters::ListItems(Entries& parameters) {
  using enum RDxParameterRole;
  KX_TRY(KxAppendParameters(*Factory(), {kModel, kReference, kUser, kTable, kDerived}, parameters));
  return KxAppendParameters(*Factory(), {kFinish}, parameters);
}

bool CKxParameters::IsDrawing() {
  return Factory()->GetDocumentType() == KxDocumentType::kDrawing;
}

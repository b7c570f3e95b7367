#include "parameters/tables/derived_tables.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "parameters/services.h"
#include "parameters/tables/source_parameters.h"

CComPtr<CKxDerivedParameterTable> CKxDerivedParameterTables::GetDerivedParameterTableObject(
    RDxDirectedConstraint& constraint) {
  return tables_.GetOrCreate(&constraint, *this, &constraint);
}

HRESULT CKxDerivedParameterTables::Add(BSTR fileName, DerivedParameterTable** result) {
  return AddWithParameters(fileName, CComVariant::Missing(), result);
}

HRESULT CKxDerivedParameterTables::AddWithParameters(BSTR fileName, VARIANT parameters,
                                                     DerivedParameterTable** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(fileName, KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kNotGiven));
  IKxParameterFactory::SourceParameters sources;
  RDxDerivedParameterCopier* copier = nullptr;
  KX_TRY(KxNameTheArgument(KxGetObjectsFromCollectionArg(parameters, sources), L"parameters"));
  KX_TRY(KxCallParameterFactory(*Factory(), &IKxParameterFactory::AddDerivedParameterCopier,
                                KxServiceText(fileName), sources, copier));
  return WrapItem(copier, result);
}

HRESULT CKxDerivedParameterTables::ListItems(Entries& constraints) {
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  constraints = RDxDerivedPartUtil::GetAllDerivedFolder(*root);
  return S_OK;
}

HRESULT CKxDerivedParameterTables::WrapItem(RDxDirectedConstraint* const& constraint,
                                            DerivedParameterTable** result) {
  return KxHandOut(GetDerivedParameterTableObject(*constraint), result);
}

#include "parameters/tables/parameter_tables.h"

#include "apikit/argument_refusal.h"
#include "paramcore/parameters/design_unit.h"
#include "parameters/parameters.h"
#include "parameters/services.h"

HRESULT CKxParameterTables::Add(BSTR fileName, BSTR startCell, VARIANT_BOOL link,
                                ParameterTable** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(fileName, KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kNotGiven));
  KX_REQUIRE(startCell, KxRefuseArgument(E_INVALIDARG, L"startCell", KxArgumentFault::kNotGiven));
  RDxExternalParamFolder* folder = nullptr;
  KX_TRY(KxCallParameterFactory(*Factory(), &IKxParameterFactory::AddParameterTable,
                                KxServiceText(fileName), KxServiceText(startCell),
                                link != VARIANT_FALSE, folder));
  return WrapItem(folder, result);
}

HRESULT CKxParameterTables::ListItems(Entries& folders) {
  RDxDesignUnit* unit = nullptr;
  KX_TRY(KxGetDesignUnit(*Factory(), unit));
  folders = unit->GetExternalParamMgr().GetFolders();
  return S_OK;
}

HRESULT CKxParameterTables::WrapItem(RDxExternalParamFolder* const& folder,
                                     ParameterTable** result) {
  return CKxParameters::GetOrCreateParameterTable(*Factory(), folder, KX_IID_AND_OUT(result));
}

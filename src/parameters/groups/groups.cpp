/*
 * Lists the custom parameter folders of a document and adds new ones. ListItems asks the design
 * unit's custom parameter manager for its folders, while Add has the parameter factory make one.
 * WrapItem then turns a folder into its client object through the cache.
 */
#include "parameters/groups/groups.h"

#include "apikit/argument_refusal.h"
#include "paramcore/parameters/design_unit.h"
#include "parameters/services.h"

HRESULT CKxCustomParameterGroups::Add(BSTR displayName, BSTR internalName, BSTR clientId,
                                      CustomParameterGroup** result) {
  KX_CLEAR_OUT(result);
  // Both names are checked before the factory is called, so an empty one creates nothing. The
  // client id goes through unchecked.
  KX_REQUIRE(!BstrView(displayName).empty(),
             KxRefuseArgument(E_INVALIDARG, L"displayName", KxArgumentFault::kEmpty));
  KX_REQUIRE(!BstrView(internalName).empty(),
             KxRefuseArgument(E_INVALIDARG, L"internalName", KxArgumentFault::kEmpty));
  RDxCustomParamFolder* folder = nullptr;
  KX_TRY(KxCallParameterFactory(*Factory(), &IKxParameterFactory::AddCustomParameterGroup,
                                KxServiceText(displayName), KxServiceText(internalName),
                                KxServiceText(clientId), folder));
  return WrapItem(folder, result);
}

HRESULT CKxCustomParameterGroups::ListItems(Entries& folders) {
  RDxDesignUnit* unit = nullptr;
  KX_TRY(KxGetDesignUnit(*Factory(), unit));
  folders = unit->GetCustomParamMgr().GetFolders();
  return S_OK;
}

HRESULT CKxCustomParameterGroups::WrapItem(RDxCustomParamFolder* const& folder,
                                           CustomParameterGroup** result) {
  // The folder pointer is the key, so a second request for the same folder finds the object made
  // for the first.
  return KxHandOut(groups_.GetOrCreate(folder, *this, folder), result);
}

/*
 * Presents a custom parameter folder to clients. The folder can disappear while a client still
 * holds this object, so the methods test folder_ before they use it and report that it is gone.
 * Reads come directly from the folder, and changes go through the parameter factory.
 */
#include "parameters/groups/group.h"

#include "apikit/argument_refusal.h"
#include "apikit/gone.h"
#include "core/arguments/objects.h"
#include "parameters/services.h"

// Replaces the contents of `parameters`. Remove uses it too, and so gets the test of folder_ along
// with the list.
HRESULT CKxCustomParameterGroup::ListItems(Entries& parameters) {
  KX_REQUIRE(folder_, KxFailGoneOf(folder_));
  parameters = folder_->GetRDxParameters();
  return S_OK;
}

// The getter is a member function of the folder, called only after the folder is known to exist.
HRESULT CKxCustomParameterGroup::GetText(TextGetter getter, BSTR* text) const {
  KX_CLEAR_OUT(text);
  KX_REQUIRE(folder_, KxFailGoneOf(folder_));
  return CopyToBstr((folder_.get()->*getter)(), text);
}

HRESULT CKxCustomParameterGroup::get_ClientId(BSTR* clientId) {
  return GetText(&RDxCustomParamFolder::GetClientId, clientId);
}

HRESULT CKxCustomParameterGroup::get_InternalName(BSTR* name) {
  return GetText(&RDxCustomParamFolder::GetPrivateName, name);
}

HRESULT CKxCustomParameterGroup::get_DisplayName(BSTR* name) {
  return GetText(&RDxCustomParamFolder::GetDisplayName, name);
}

HRESULT CKxCustomParameterGroup::put_DisplayName(BSTR name) {
  // The argument is judged before the folder, so an empty name is refused even when the folder is
  // gone.
  KX_REQUIRE(!BstrView(name).empty(),
             KxRefuseArgument(E_INVALIDARG, L"DisplayName", KxArgumentFault::kEmpty));
  KX_REQUIRE(folder_, KxFailGoneOf(folder_));
  return KxCallParameterFactory(*Factory(),
                                &IKxParameterFactory::SetCustomParameterGroupDisplayName, *folder_,
                                KxServiceText(name));
}

HRESULT CKxCustomParameterGroup::get_DeleteProtected(LONG* isProtected) {
  KX_CLEAR_OUT(isProtected);
  KX_REQUIRE(folder_, KxFailGoneOf(folder_));
  // The folder stores the opposite sense: a deletable folder gives 0, and one that can't be
  // deleted gives 1.
  return KxGetValue(folder_->IsDeletable() ? 0 : 1, isProtected);
}

HRESULT CKxCustomParameterGroup::put_DeleteProtected(LONG isProtected) {
  // Accepts -1 as well, which is the value of VARIANT_TRUE.
  KX_REQUIRE(KxIsTruthValue(isProtected),
             KxRefuseArgument(E_INVALIDARG, L"DeleteProtected", KxArgumentFault::kOutOfRange,
                              L"0, 1 or -1"));
  KX_REQUIRE(folder_, KxFailGoneOf(folder_));
  // Inverted again for the folder: 0 makes it deletable, while 1 and -1 both protect it.
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetCustomParameterGroupDeletable,
                                *folder_, isProtected == 0);
}

HRESULT CKxCustomParameterGroup::Add(IDispatch* parameter) {
  KX_REQUIRE(parameter, KxRefuseArgument(E_INVALIDARG, L"parameter", KxArgumentFault::kNotGiven));
  const auto refuseKind = [](HRESULT refusal) {
    return KxRefuseArgument(refusal, L"parameter", KxArgumentFault::kWrongKind, L"a parameter");
  };
  // Two refusals with different codes: an object without a handle gives E_FAIL, and one whose
  // handle is not for a parameter gives E_INVALIDARG.
  const KxObjectHandle handle = KxGetObjectHandle(parameter);
  KX_REQUIRE(handle, refuseKind(E_FAIL));
  KX_REQUIRE(folder_, KxFailGoneOf(folder_));
  RDxScalar* scalar = handle.As<RDxScalar>();
  KX_REQUIRE(scalar, refuseKind(E_INVALIDARG));
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::AddParameterToCustomGroup,
                                *scalar, *folder_);
}

HRESULT CKxCustomParameterGroup::Remove(LONG index) {
  Entries parameters;
  KX_TRY(ListItems(parameters));
  // Positions start at 1, so position 1 removes parameters[0]. The position refers to the list
  // just fetched, and later entries may move up after a removal.
  KX_TRY(KxRequirePosition(index, parameters.size(), L"index"));
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::RemoveParameterFromCustomGroup,
                                *parameters[index - 1], *folder_);
}

HRESULT CKxCustomParameterGroup::Delete(VARIANT_BOOL withParameters) {
  KX_REQUIRE(folder_, KxFailGoneOf(folder_));
  // Any value but VARIANT_FALSE asks for the parameters to be deleted along with the group.
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::DeleteCustomParameterGroup,
                                *folder_, withParameters != VARIANT_FALSE);
}

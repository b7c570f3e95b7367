#pragma once

#include "idl/parameters/groups.h"
#include "paramcore/parameters/custom_folder.h"
#include "parameters/collections/collection.h"

// A named list in which a client gathers parameters. It has no reference key, and every member
// fails with E_FAIL while the group is deleted.
class CKxCustomParameterGroup final
    : public CKxParametersCollection<CustomParameterGroup, Parameter, kCustomParameterGroupObject> {
 public:
  CKxCustomParameterGroup(KxObject& groups, RDxCustomParamFolder* folder)
      : CKxParametersCollection(groups), folder_(folder) {}

  HRESULT get_ClientId(BSTR* clientId) override;
  HRESULT get_InternalName(BSTR* name) override;
  HRESULT get_DisplayName(BSTR* name) override;
  HRESULT put_DisplayName(BSTR name) override;
  HRESULT get_DeleteProtected(LONG* isProtected) override;
  HRESULT put_DeleteProtected(LONG isProtected) override;
  HRESULT Add(IDispatch* parameter) override;
  HRESULT Remove(LONG index) override;
  HRESULT Delete(VARIANT_BOOL withParameters) override;

 private:
  using TextGetter = const std::wstring& (RDxCustomParamFolder::*)() const;

  HRESULT ListItems(Entries& parameters) override;
  HRESULT GetText(TextGetter getter, BSTR* text) const;

  const RSeRef<RDxCustomParamFolder> folder_;
};

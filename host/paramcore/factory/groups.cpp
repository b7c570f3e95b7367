/*
 * Manages custom parameter groups: adds and deletes them, changes their display name and deletable
 * mark, and puts parameters in or takes them out. Checks that only read come before the
 * transaction, and changes to an existing group go through Edit, which also refuses a group of
 * another document.
 */
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "paramcore/factory/parameter_factory.h"
#include "paramcore/parameters/custom_folder.h"
#include "paramcore/parameters/design_unit.h"

HRESULT KxParameterFactory::AddCustomParameterGroup(Text displayName, Text internalName,
                                                    Text clientId, RDxCustomParamFolder*& group) {
  group = nullptr;
  RDxCustomParamMgr& manager = DesignUnit().GetCustomParamMgr();
  // The internal name must be unique among the groups; the display name is not checked.
  KX_REQUIRE(!manager.FindFolder(internalName),
             KxFailBecause(E_INVALIDARG, L"internalName \"" + std::wstring(internalName) +
                                             L"\" is another group's"));
  KX_TRY(root_.Transact(L"Add Parameter Group", [&] {
    auto* created = root_.Database()->Create<RDxCustomParamFolder>(internalName, clientId);
    created->SetName(displayName);
    manager.Add(*created);
  }));
  // Relies on Add putting the new folder last.
  group = manager.GetFolders().back();
  return S_OK;
}

HRESULT KxParameterFactory::DeleteCustomParameterGroup(RDxCustomParamFolder& group,
                                                       bool withParameters) {
  KX_REQUIRE(group.IsDeletable(), E_FAIL);
  // Copied before the group goes, as the group is what lists them. Without `withParameters` the
  // list is empty and no parameter is deleted.
  const RDxScalars parameters = withParameters ? group.GetRDxParameters() : RDxScalars();
  // A single parameter that is tied to the model or protected refuses the whole deletion, before
  // anything has changed.
  for (const RDxScalar* parameter : parameters) {
    KX_REQUIRE(!parameter->IsTiedToModel() && !parameter->IsFlagOn(RDxScalar::kProtectedFlag),
               E_FAIL);
  }
  return Edit(group, [&] {
    DesignUnit().GetCustomParamMgr().Delete(group);
    return RDxFragment::DeleteNodes({parameters.begin(), parameters.end()});
  });
}

HRESULT KxParameterFactory::SetCustomParameterGroupDeletable(RDxCustomParamFolder& group,
                                                             bool deletable) {
  return Edit(group, [&] { group.SetDeletable(deletable); });
}

HRESULT KxParameterFactory::SetCustomParameterGroupDisplayName(RDxCustomParamFolder& group,
                                                               Text name) {
  return Edit(group, [&] { group.SetName(name); });
}

HRESULT KxParameterFactory::AddParameterToCustomGroup(RDxScalar& parameter,
                                                      RDxCustomParamFolder& group) {
  // Edit checks the document of the group only, so that of the parameter is checked here.
  KX_REQUIRE(parameter.Database() == root_.Database(),
             KxRefuseArgument(E_INVALIDARG, L"parameter", KxArgumentFault::kOtherDocument));
  KX_REQUIRE(DesignUnit().GetParameters().Contains(&parameter),
             KxRefuseArgument(E_INVALIDARG, L"parameter", KxArgumentFault::kWrongKind,
                              L"one that the document's parameters list"));
  return Edit(group, [&] { group.Add(parameter); });
}

HRESULT KxParameterFactory::RemoveParameterFromCustomGroup(RDxScalar& parameter,
                                                           RDxCustomParamFolder& group) {
  // When Remove reports that it took nothing out, the edit fails with E_INVALIDARG.
  return Edit(group, [&] { return group.Remove(parameter) ? S_OK : E_INVALIDARG; });
}

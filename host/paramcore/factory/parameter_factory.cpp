/*
 * Adds, converts, deletes, renames and looks up the parameters of one document. The three methods
 * that add differ only in the callback they pass to AddParameter, which checks role and name, then
 * creates and publishes in one transaction. Changes to a parameter that exists go through Edit,
 * which refuses objects of another document. Role, name and state are checked before the
 * transaction opens.
 */
#include "paramcore/factory/parameter_factory.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/external_folder.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/simple_values.h"
#include "paramcore/units/unit_util.h"

namespace {

using enum RDxParameterRole;

// The roles a caller may ask for. ConvertParameter also starts from a linked parameter, but its
// target must be one of these.
bool IsChoosable(RDxParameterRole role) {
  return role == kModel || role == kReference || role == kUser;
}

}  // namespace

HRESULT KxParameterFactory::AddNumericParameter(RDxParameterRole role, Text name, Text expression,
                                                Text unit, RDxScalar*& parameter) {
  return AddParameter(role, name, parameter, [&](RDxScalar*& created) {
    const auto parsedUnit = RDxUnitUtil::ParseUnit(unit);
    KX_REQUIRE(parsedUnit, KxRefuseArgument(E_INVALIDARG, L"units", KxArgumentFault::kUnknownCode,
                                            L"no unit has that name"));
    // Starts at 0 in its unit; the expression sets the value afterwards.
    RDxReal* real = root_.Create<RDxReal>(0, *parsedUnit);
    created = real;
    const HRESULT set = real->SetExpression(expression);
    // E_INVALIDARG becomes a refusal that names the argument at fault; other failure codes are
    // returned as they are.
    KX_REQUIRE(set != E_INVALIDARG,
               KxRefuseArgument(set, L"expression", KxArgumentFault::kNotExpression, unit));
    return set;
  });
}

HRESULT KxParameterFactory::AddTextParameter(RDxParameterRole role, Text name, Text value,
                                             RDxScalar*& parameter) {
  return AddParameter(role, name, parameter, [&](RDxScalar*& created) {
    created = root_.Create<RDxSimpleString>(value);
    return S_OK;
  });
}

HRESULT KxParameterFactory::AddBooleanParameter(RDxParameterRole role, Text name, bool value,
                                                RDxScalar*& parameter) {
  return AddParameter(role, name, parameter, [&](RDxScalar*& created) {
    created = root_.Create<RDxBool>(value);
    return S_OK;
  });
}

HRESULT KxParameterFactory::ConvertParameter(RDxScalar& parameter, RDxParameterRole role) {
  // An unsuitable target role is E_INVALIDARG, while a parameter that cannot be converted is
  // E_FAIL.
  KX_REQUIRE(IsChoosable(role) && role != parameter.GetRole(), E_INVALIDARG);
  KX_REQUIRE(IsChoosable(parameter.GetRole()) || parameter.IsLinkedParameter(), E_FAIL);
  bool blocked = false;
  KX_TRY(GetConversionBlockedFlag(parameter, blocked));
  KX_REQUIRE(!blocked, E_FAIL);

  return Edit(parameter, [&] {
    // A parameter that belongs to a table has to leave it before it takes on the new role.
    if (auto* table = RDxExternalParamMgr::FindFolderContaining(parameter)) {
      table->Release(parameter);
    }
    parameter.SetHelper(false);
    parameter.SetRole(role);
  });
}

HRESULT KxParameterFactory::GetConversionBlockedFlag(const RDxScalar& parameter, bool& blocked) {
  // A reference parameter tied to the model is blocked; a user parameter is not, even when tied.
  blocked = !parameter.IsUserParameter() && parameter.IsTiedToModel();
  return S_OK;
}

namespace {

// Why a parameter that cannot be deleted stays: the parameter that uses it, by name, where one
// does.
HRESULT RefuseDeletion(const RDxScalar& parameter) {
  // The first equation that belongs to a parameter supplies the name.
  for (const RDxEquation* equation : parameter.Dependents().Items<RDxEquation>()) {
    if (const RDxScalar* user = equation->GetScalar())
      return KxFailBecause(E_FAIL, L"it is used by " + user->GetName());
  }
  return KxFailBecause(E_FAIL, parameter.IsTiedToModel() ? L"a feature of the model holds it"
                                                         : L"another object of the model uses it");
}

}  // namespace

HRESULT KxParameterFactory::DeleteParameter(RDxScalar& parameter) {
  KX_REQUIRE(parameter.CanDelete(), RefuseDeletion(parameter));
  return Edit(parameter, [&] { return parameter.Delete(); });
}

// S_FALSE is a success code as well, so a caller must compare with it: SUCCEEDED cannot tell a
// taken name from a free one.
HRESULT KxParameterFactory::TestName(Text name, bool userParametersOnly) {
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kEmpty));
  KX_REQUIRE(RDxParamUtil::IsWellFormedName(name),
             KxFailBecause(E_INVALIDARG, L"name \"" + std::wstring(name) +
                                             L"\" is not formed as the name of a parameter"));
  const RDxScalar* holder = DesignUnit().FindParameter(name);
  // With `userParametersOnly`, a name held by a model parameter counts as free.
  return holder && (!userParametersOnly || holder->IsUserParameter()) ? S_FALSE : S_OK;
}

// An unknown name gives an empty list and S_OK. Internal parameters are left out.
HRESULT KxParameterFactory::GetNameStrings(Text name, std::vector<std::wstring>& names) {
  names.clear();
  if (const RDxScalar* parameter = DesignUnit().FindParameter(name)) {
    for (const RDxEquation* equation : parameter->Dependents().Items<RDxEquation>()) {
      if (!equation->GetScalar()->IsInternalParameter()) {
        names.push_back(equation->GetScalar()->GetName());
      }
    }
  }
  return S_OK;
}

HRESULT KxParameterFactory::RenameParameter(RDxScalar& parameter, Text name) {
  KX_REQUIRE(!parameter.IsInternalParameter(), E_FAIL);
  return Edit(parameter, [&] { return parameter.Rename(name); });
}

RDxDesignUnit& KxParameterFactory::DesignUnit() const {
  // Rests on the constructor's condition that the root has a design unit.
  return *RDxDesignUnit::Of(&root_);
}

HRESULT KxParameterFactory::Edit(const RSeIDed& object, RSeEdit edit) const {
  KX_REQUIRE(object.Database() == root_.Database(),
             KxFailBecause(E_INVALIDARG, L"it belongs to another document, where it is edited"));
  return object.Transact(L"Edit Parameters", edit);
}

HRESULT KxParameterFactory::AddParameter(RDxParameterRole role, Text name, RDxScalar*& parameter,
                                         const std::function<HRESULT(RDxScalar*&)>& create) {
  parameter = nullptr;
  KX_REQUIRE(IsChoosable(role), E_INVALIDARG);
  // Only a user parameter must bring a name. For the other roles an empty one skips the test for a
  // free name and goes on to Publish.
  KX_REQUIRE(role != kUser || !name.empty(),
             KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kEmpty));
  if (!name.empty()) {
    KX_TRY(RDxParamUtil::RequireFreeName(root_, name, L"name"));
  }
  RDxScalar* created = nullptr;
  KX_TRY(root_.Transact(L"Add Parameter", [&] {
    // Sets `created`, so it must come before Publish. If it fails, nothing is published and
    // `parameter` stays null.
    KX_TRY(create(created));
    return created->Publish(role, name);
  }));
  parameter = created;
  return S_OK;
}

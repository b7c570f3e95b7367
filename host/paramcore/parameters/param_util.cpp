/*
 * Finds, creates, sets and names the parameters of a document. Lookups go through
 * RDxDesignUnit::Of and fall back to a default context, nullptr or an empty list when there is no
 * design unit, so asking does not create one. The name checks here are the ones that Rename and
 * the table reader rely on.
 */
#include "paramcore/parameters/param_util.h"

#include <algorithm>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "paramcore/expressions/operation.h"
#include "paramcore/expressions/scanner.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/units/unit_manager.h"
#include "paramcore/units/unit_util.h"

namespace RDxParamUtil {

using enum RDxParameterRole;

HRESULT MakeModelParameter(RDxFragment& fragment, const RDxParameterInput& input, RDxUnitKind kind,
                           RDxReal*& parameter) {
  const RDxUnitComplex unit = GetUnitContext(&fragment).CurrentUnitSystem().Instance(kind);
  // The parameter starts at 0 and receives its input before Publish, so a refused input leaves it
  // without an issued name or a place among the named parameters. `parameter` already points to it
  // when either step fails.
  parameter = fragment.CreateHelper<RDxReal>(0, unit);
  KX_TRY(SetParameter(*parameter, input));
  return parameter->Publish(kModel);
}

HRESULT SetParameter(RDxReal& parameter, const RDxParameterInput& input) {
  // A number is stored as the value directly; the other alternative is text, which is parsed as an
  // expression.
  const double* number = std::get_if<double>(&input);
  return number ? parameter.SetValue(*number)
                : parameter.SetExpression(std::get<std::wstring>(input));
}

RDxUnitContext GetUnitContext(const RDxFragment* fragment) {
  const RDxDesignUnit* unit = RDxDesignUnit::Of(fragment);
  return unit ? RDxUnitContext(unit->GetUnitManager()) : RDxUnitContext();
}

RDxScalar* FindParameter(const RDxFragment& fragment, std::wstring_view name) {
  const RDxDesignUnit* unit = RDxDesignUnit::Of(&fragment);
  return unit ? unit->FindParameter(name) : nullptr;
}

RDxScalars GetNamedParameters(const RDxFragment& fragment) {
  const RDxDesignUnit* unit = RDxDesignUnit::Of(&fragment);
  return unit ? unit->GetParameters().Items() : RDxScalars();
}

RDxScalars GetParametersOfRole(const RDxFragment& fragment,
                               std::initializer_list<RDxParameterRole> roles) {
  // A copy is filtered, so the design unit's own list keeps its parameters.
  RDxScalars parameters = GetNamedParameters(fragment);
  std::erase_if(parameters, [&](const RDxScalar* parameter) {
    return std::ranges::find(roles, parameter->GetRole()) == roles.end();
  });
  return parameters;
}

RDxScalars GetModelParameters(const RDxFragment& fragment) {
  return GetParametersOfRole(fragment, {kModel, kReference});
}

RDxScalars GetUserParameters(const RDxFragment& fragment, bool withLinked) {
  // Without linked tables kUser stands in the list twice, which matches the same parameters as
  // once.
  return GetParametersOfRole(fragment, {kUser, withLinked ? kTable : kUser});
}

bool IsWellFormedName(std::wstring_view name) {
  // The scanner must take the whole text as one name: from "a+b" it would take less than the
  // whole, so that is refused. Words that read as an operation or a boolean are refused too, since
  // in an expression they would not mean the parameter.
  return !name.empty() && RDxScanner(name).TakeName() == name && !RDxOperation::Named(name) &&
         !RDxUnitUtil::ParseBooleanExpression(name).has_value();
}

bool IsDimensionNameValid(const RDxFragment& fragment, std::wstring_view name) {
  return IsWellFormedName(name) && !FindParameter(fragment, name);
}

// Makes the same two tests as IsDimensionNameValid, but one at a time, so that the failure can say
// whether the name is malformed or taken.
HRESULT RequireFreeName(const RDxFragment& fragment, std::wstring_view name,
                        std::wstring_view argument) {
  const std::wstring quoted = std::wstring(argument) + L" \"" + std::wstring(name) + L"\"";
  KX_REQUIRE(IsWellFormedName(name),
             KxFailBecause(E_INVALIDARG, quoted + L" is not formed as the name of a parameter"));
  KX_REQUIRE(!FindParameter(fragment, name),
             KxFailBecause(E_INVALIDARG, quoted + L" is another parameter's name"));
  return S_OK;
}

}  // namespace RDxParamUtil

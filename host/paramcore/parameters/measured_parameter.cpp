/*
 * Links a dimension to the parameter that holds its value, where the direction of the dependency
 * tells which one leads. A model parameter feeds its dimension; a driven dimension feeds its
 * reference parameter. Make first links the driving way, then turns the link round if needed.
 */
#include "paramcore/parameters/measured_parameter.h"

#include "apikit/early_return.h"
#include "paramcore/node.h"
#include "paramcore/parameters/param_util.h"

namespace RDxMeasuredParameter {

HRESULT Make(RDxNode& dimension, double value, RDxUnitKind kind, bool driven, RDxReal*& parameter) {
  parameter = nullptr;
  KX_TRY(RDxParamUtil::MakeModelParameter(*dimension.GetFragment(), value, kind, parameter));
  dimension.AddDependency(parameter);
  if (driven) {
    SetDriven(dimension, *parameter, true);
  }
  return S_OK;
}

void SetDriven(RDxNode& dimension, RDxReal& parameter, bool driven) {
  parameter.SetRole(driven ? RDxParameterRole::kReference : RDxParameterRole::kModel);
  parameter.SetHelper(!driven);
  RDxNode& leader = driven ? dimension : static_cast<RDxNode&>(parameter);
  RDxNode& follower = driven ? static_cast<RDxNode&>(parameter) : dimension;
  // The old link goes before the opposite one is added, as both together would form a cycle.
  leader.RemoveDependency(&follower);
  follower.AddDependency(&leader);
  dimension.Touch();
}

}  // namespace RDxMeasuredParameter

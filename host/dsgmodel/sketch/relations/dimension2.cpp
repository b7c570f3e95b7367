#include "dsgmodel/sketch/dimension2.h"

#include "apikit/early_return.h"
#include "paramcore/parameters/param_util.h"

RSE_DEFINE_OBJECT(RDxDimension2);

HRESULT RDxDimension2::CreateParameter(bool driven) {
  const std::optional<RDxMeasurement> measured = Measure();
  KX_REQUIRE(measured, E_INVALIDARG);
  RDxReal* parameter = nullptr;
  KX_TRY(
      RDxParamUtil::MakeModelParameter(*GetFragment(), measured->value, GetUnitKind(), parameter));
  parameter_.Set(parameter);
  AddDependency(parameter);
  return SetDriven(driven);
}

HRESULT RDxDimension2::SetDriven(bool driven) {
  if (driven == IsDriven()) {
    return S_OK;
  }
  RDxReal& parameter = *GetParameter();
  KX_TRY(Remeasure());
  parameter.SetRole(driven ? RDxParameterRole::kReference : RDxParameterRole::kModel);
  parameter.SetHelper(!driven);

  RDxNode& leader = driven ? static_cast<RDxNode&>(*this) : parameter;
  RDxNode& follower = driven ? static_cast<RDxNode&>(parameter) : *this;
  leader.RemoveDependency(&follower);
  follower.AddDependency(&leader);
  Touch();
  return S_OK;
}

HRESULT RDxDimension2::Remeasure() {
  const std::optional<RDxMeasurement> measured = Measure();
  return measured ? GetParameter()->SetValue(measured->value) : E_FAIL;
}

HRESULT RDxDimension2::Compute() {
  if (IsDriven()) {
    return Remeasure();
  }
  const double value = GetParameter()->GetValue();
  return value < 0 ? E_INVALIDARG : Drive(value);
}

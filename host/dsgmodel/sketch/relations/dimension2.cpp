/*
 * Ties a sketch dimension to its parameter in one of two directions: a driven dimension writes its
 * measure into the parameter, and a driving one passes the parameter's value to Drive.
 * CreateParameter has to come first, since the other methods work on the parameter that it stores.
 */
#include "dsgmodel/sketch/dimension2.h"

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "paramcore/parameters/measured_parameter.h"

RSE_DEFINE_OBJECT(RDxDimension2);

HRESULT RDxDimension2::CreateParameter(bool driven) {
  const std::optional<RDxMeasurement> measured = Measure();
  KX_REQUIRE(measured, E_INVALIDARG);
  RDxReal* parameter = nullptr;
  KX_TRY(RDxMeasuredParameter::Make(*this, measured->value, GetUnitKind(), false, parameter));
  parameter_.Set(parameter);
  return SetDriven(driven);
}

HRESULT RDxDimension2::SetDriven(bool driven) {
  if (driven == IsDriven()) {
    return S_OK;
  }
  // The parameter takes the present measure before the switch, so a dimension that starts to drive
  // asks for the size the geometry already has.
  KX_TRY(Remeasure());
  RDxMeasuredParameter::SetDriven(*this, *GetParameter(), driven);
  return S_OK;
}

HRESULT RDxDimension2::Remeasure() {
  const std::optional<RDxMeasurement> measured = Measure();
  return measured ? GetParameter()->SetValue(measured->value)
                  : KxFailBecause(E_FAIL,
                                  L"it would leave a dimension whose geometry no longer "
                                  L"has the measure that it shows");
}

HRESULT RDxDimension2::Compute() {
  if (IsDriven()) {
    return Remeasure();
  }
  const double value = GetParameter()->GetValue();
  KX_REQUIRE(value >= 0, KxFailBecause(E_INVALIDARG, L"the dimension's value is below 0"));
  return Drive(value);
}

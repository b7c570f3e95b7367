#include "dsgmodel/sketch3d/dimension3.h"

#include "apikit/early_return.h"
#include "dsgmodel/geometry3.h"
#include "idl/sketch3d/constraints/codes.h"
#include "paramcore/parameters/measured_parameter.h"

RSE_DEFINE_OBJECT(RDxDistanceDimension3);

LONG RDxDistanceDimension3::GetTypeCode() const {
  return GetGeometries().size() == 1 ? kLineLengthDimConstraint3DObject
                                     : kTwoPointDistanceDimConstraint3DObject;
}

std::optional<std::vector<ZmGePoint3d>> RDxDistanceDimension3::GetPlaces() const {
  const RDxGeometries3& geometries = GetGeometries();
  if (geometries.size() == 1) {
    const auto* line = KxMetaCast<RDxCurve3>(geometries[0]);
    if (!line || !line->GetStartPoint() || !line->GetEndPoint()) {
      return std::nullopt;
    }
    return std::vector{line->GetStartPoint()->GetPoint(), line->GetEndPoint()->GetPoint()};
  }
  const auto* first = geometries.size() == 2 ? KxMetaCast<RDxPoint3>(geometries[0]) : nullptr;
  const auto* second = geometries.size() == 2 ? KxMetaCast<RDxPoint3>(geometries[1]) : nullptr;
  if (!first || !second) {
    return std::nullopt;
  }
  return std::vector{first->GetPoint(), second->GetPoint()};
}

HRESULT RDxDistanceDimension3::CreateParameter(bool driven) {
  const auto places = GetPlaces();
  KX_REQUIRE(places, E_INVALIDARG);
  RDxReal* parameter = nullptr;
  KX_TRY(RDxMeasuredParameter::Make(*this, (*places)[0].distanceTo((*places)[1]),
                                    RDxUnitKind::kLength, false, parameter));
  parameter_.Set(parameter);
  return SetDriven(driven);
}

bool RDxDistanceDimension3::IsDriven() const {
  return GetDimensionParameter() && RDxMeasuredParameter::IsDriven(*GetDimensionParameter());
}

HRESULT RDxDistanceDimension3::SetDriven(bool driven) {
  if (driven == IsDriven()) {
    return S_OK;
  }
  KX_TRY(Remeasure());
  RDxMeasuredParameter::SetDriven(*this, *GetDimensionParameter(), driven);
  return S_OK;
}

HRESULT RDxDistanceDimension3::Remeasure() {
  const auto places = GetPlaces();
  KX_REQUIRE(places && GetDimensionParameter(), E_FAIL);
  return GetDimensionParameter()->SetValue((*places)[0].distanceTo((*places)[1]));
}

HRESULT RDxDistanceDimension3::Compute() {
  return IsDriven() ? Remeasure() : S_OK;
}

/*
 * Finds which entity of a point-and-plane dimension plays which part, by kind and not by position,
 * and reports the health of a spline length dimension. Both ask for the constraint first.
 */
#include "sketch3d/relations/dimension_kinds.h"

#include "apikit/get_value.h"
#include "core/model/health.h"
#include "dsgmodel/sketch3d/dimension3.h"

template <class Kind>
HRESULT CKxPointAndPlaneDistanceDimConstraint3D::GetEntry(bool ofKind, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  RDxConstraint3* constraint = nullptr;
  KX_TRY(GetConstraintAs(constraint));
  const RDxGeometries3& geometries = constraint->GetGeometries();
  KX_REQUIRE(geometries.size() == 2, E_FAIL);
  // Only entry 0 is tested. With a plane at 0 and a point at 1, get_Point compares false with true
  // and takes 1, while get_Plane compares false with false and takes 0.
  const bool first = KxIsA<Kind>(geometries[0]) == ofKind;
  return GetConstrainedEntity(first ? 0 : 1, iid, result);
}

HRESULT CKxPointAndPlaneDistanceDimConstraint3D::get_Point(SketchPoint3D** result) {
  return GetEntry<RDxPoint3>(true, KX_IID_AND_OUT(result));
}

// Whatever stands beside the point, so that the two getters never answer one entry.
HRESULT CKxPointAndPlaneDistanceDimConstraint3D::get_Plane(IDispatch** result) {
  return GetEntry<RDxPoint3>(false, KX_IID_AND_OUT(result));
}

HRESULT CKxSplineLengthDimConstraint3D::get_HealthStatus(HealthStatusEnum* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxSplineLengthDimension3* dimension = nullptr;
  KX_TRY(GetConstraintAs(dimension));
  return KxGetValue(KxHealthStatusOf(*dimension), value);
}

/*
 * Holds the placement of a system still to be added, as a matrix or as three points. Setting one
 * drops the other, so the type follows from whether a matrix is held.
 */
#include "workfeatures/coordinate_systems/transient_definition.h"

#include "workfeatures/base/placement.h"

HRESULT CKxUserCoordinateSystemDefinition::get_DefinitionType(LONG* type) {
  return KxGetValue(
      transformation_ ? kTransformationCoordinateSystem : kThreePointsCoordinateSystem, type);
}

HRESULT CKxUserCoordinateSystemDefinition::get_Transformation(Matrix** matrix) {
  KX_CLEAR_OUT(matrix);
  // While three points are held, this gives S_OK and null.
  return transformation_.CopyTo(matrix);
}

HRESULT CKxUserCoordinateSystemDefinition::put_Transformation(Matrix* matrix) {
  KX_REQUIRE(matrix, E_INVALIDARG);
  // Keeps a reference to the client's matrix, not a copy, so later changes to that matrix show
  // here too.
  transformation_ = matrix;
  points_ = {};
  return S_OK;
}

HRESULT CKxUserCoordinateSystemDefinition::GetThreePoints(IDispatch** origin, IDispatch** xPoint,
                                                          IDispatch** yPoint) {
  KX_TRY(KxClearOuts(origin, xPoint, yPoint));
  KX_TRY(points_.origin.CopyTo(origin));
  KX_TRY(points_.xPoint.CopyTo(xPoint));
  return points_.yPoint.CopyTo(yPoint);
}

HRESULT CKxUserCoordinateSystemDefinition::SetThreePoints(IDispatch* origin, IDispatch* xPoint,
                                                          IDispatch* yPoint) {
  KX_TRY(KxRequireGiven(kUcsPointNames, origin, xPoint, yPoint));
  IDispatch* const points[] = {origin, xPoint, yPoint};
  for (std::size_t index = 0; index < std::size(points); ++index) {
    // All three are checked before any is stored, so a refusal keeps the former placement.
    KX_TRY(KxCheckUcsPointInput(points[index], kUcsPointNames[index]));
  }
  points_ = {origin, xPoint, yPoint};
  transformation_.Release();
  return S_OK;
}

HRESULT CKxUserCoordinateSystemDefinition::get_Parent(UserCoordinateSystem** parent) {
  return KxGetNullObject(parent);
}

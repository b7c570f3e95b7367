/*
 * Answers for the definition of an existing coordinate system by forwarding to the system that
 * owns it, and keeps no placement of its own. Reads go through the system's offset placement, and
 * writes end in the system's own put_Transformation or Redefine.
 */
#include "workfeatures/coordinate_systems/live_definition.h"

#include "core/model/reference_objects.h"
#include "workfeatures/base/placement.h"
#include "workfeatures/coordinate_systems/point_inputs.h"
#include "workfeatures/points/work_points.h"

HRESULT CKxUserCoordinateSystemDefinitionUCS::get_DefinitionType(LONG* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  RDxUCSOffsetPlacement* placement = nullptr;
  KX_TRY(System().GetOffsetPlacement(placement));
  // The origin anchor alone decides: a placement that has one counts as three points, one without
  // as a transformation.
  return KxGetValue(
      placement->GetOrigin() ? kThreePointsCoordinateSystem : kTransformationCoordinateSystem,
      type);
}

HRESULT CKxUserCoordinateSystemDefinitionUCS::get_Parent(UserCoordinateSystem** parent) {
  return KxHandOut(&System(), parent);
}

HRESULT CKxUserCoordinateSystemDefinitionUCS::get_Transformation(Matrix** matrix) {
  return System().get_Transformation(matrix);
}

HRESULT CKxUserCoordinateSystemDefinitionUCS::put_Transformation(Matrix* matrix) {
  return System().put_Transformation(matrix);
}

HRESULT CKxUserCoordinateSystemDefinitionUCS::GetThreePoints(IDispatch** origin, IDispatch** xPoint,
                                                             IDispatch** yPoint) {
  KX_TRY(KxClearOuts(origin, xPoint, yPoint));
  RDxUCSOffsetPlacement* placement = nullptr;
  KX_TRY(System().GetOffsetPlacement(placement));
  KX_TRY(GetAnchorObject(placement->GetOrigin(), origin));
  KX_TRY(GetAnchorObject(placement->GetAnchorX(), xPoint));
  return GetAnchorObject(placement->GetAnchorY(), yPoint);
}

HRESULT CKxUserCoordinateSystemDefinitionUCS::SetThreePoints(IDispatch* origin, IDispatch* xPoint,
                                                             IDispatch* yPoint) {
  KX_TRY(KxRequireGiven(kUcsPointNames, origin, xPoint, yPoint));
  RDxUCS* system = nullptr;
  KxCoordinateSystemBy::ThreePoints by;
  // The node is passed on as the system being redefined, which makes the resolver refuse points
  // that come after it.
  KX_TRY(System().GetNode(system));
  KX_TRY(KxResolveUcsPoints(*Factory(), {origin, xPoint, yPoint}, system, by));
  // Reached only when all three points have resolved, so a refused point leaves the placement as
  // it was.
  return System().Redefine(by);
}

HRESULT CKxUserCoordinateSystemDefinitionUCS::GetAnchorObject(RDxPoint3* anchor,
                                                              IDispatch** result) {
  if (anchor && anchor->IsConstructionWorkFeature()) {
    CComPtr<CKxWorkPoints> points;
    KX_TRY(Factory()->PerRepresentation(points));
    return KxHandOut(points->GetFeatureObject(*anchor, System().Occurrence()), result);
  }
  // A null anchor leaves `result` untouched; it is null because GetThreePoints cleared it
  // beforehand.
  return anchor ? KxGetPointReferenceObject(anchor, *Factory(), System().Occurrence(), result)
                : S_OK;
}

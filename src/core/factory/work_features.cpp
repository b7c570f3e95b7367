/*
 * Hands out the collections of work features in two scopes: axes, planes, points and user
 * coordinate systems go through `PerRepresentation`, surfaces through `PerDocument`. Each getter
 * clears the caller's pointer before it looks up the collection.
 */
#include "core/factory/private_factory.h"
#include "workfeatures/axes/work_axes.h"
#include "workfeatures/coordinate_systems/coordinate_systems.h"
#include "workfeatures/planes/work_planes.h"
#include "workfeatures/points/work_points.h"
#include "workfeatures/surfaces/work_surfaces.h"

HRESULT CCalvoraPvtFactory::GetWorkAxes(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerRepresentation<CKxWorkAxes>(), iid, result);
}

HRESULT CCalvoraPvtFactory::GetWorkPlanes(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerRepresentation<CKxWorkPlanes>(), iid, result);
}

HRESULT CCalvoraPvtFactory::GetWorkPoints(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerRepresentation<CKxWorkPoints>(), iid, result);
}

// Needs the collection as its class and not as an interface, so it takes the form of
// `PerRepresentation` that fills a typed pointer. `points` holds its reference until the
// collection has answered.
HRESULT CCalvoraPvtFactory::GetWorkPointsEnumerator(WorkPointsEnumerator** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxWorkPoints> points;
  KX_TRY(PerRepresentation(points));
  return points->GetWorkPointsEnumerator(result);
}

HRESULT CCalvoraPvtFactory::GetWorkSurfaces(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerDocument<CKxWorkSurfaces>(), iid, result);
}

HRESULT CCalvoraPvtFactory::GetUserCoordinateSystems(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerRepresentation<CKxUserCoordinateSystems>(), iid, result);
}

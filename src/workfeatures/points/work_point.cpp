#include "workfeatures/points/work_point.h"

#include "core/model/dependencies.h"
#include "dsgmodel/work/directions.h"
#include "paramcore/node_set.h"
#include "workfeatures/points/readers.h"

using namespace KxPointReaders;

namespace {

// These ways of placing fail with E_FAIL, saying which, for an object not given.
constexpr KxRedefinitionCodes kNotGivenFails = {.notGiven = E_FAIL};

HRESULT CollectDependenciesButDirections(const RDxNode* point, RDxNodeSet& dependencies) {
  RDxNodeSet all;
  KX_TRY(KxGetWorkFeatureDependencies(point, all));
  for (RDxNode* node : all) {
    if (!KxIsA<RDxFaceEdgeDir>(node)) {
      dependencies.Insert(node);
    }
  }
  return S_OK;
}

}  // namespace

HRESULT CKxWorkPoint::get_Point(Point** point) {
  return GetGeometry(&RDxPoint3::GetPoint, point);
}

HRESULT CKxWorkPoint::get_Dependencies(ObjectCollection** result) {
  return GetNeighbours(CollectDependenciesButDirections, result);
}

HRESULT CKxWorkPoint::get_Visible(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxPoint3* point = nullptr;
  KX_TRY(GetFeature(point));
  return point->IsWorkGeometry() ? CKxWorkFeatureBase::get_Visible(value) : E_FAIL;
}

HRESULT CKxWorkPoint::ApplyPointFlagOperation(VARIANT_BOOL value) {
  return PutState(RDxWorkFlag::kFeatureMark, value);
}

HRESULT CKxWorkPoint::SetByThreePlanes(IDispatch* plane1, IDispatch* plane2, IDispatch* plane3) {
  return Redefine(ByThreePlanes, kByThreePlanesNames, plane1, plane2, plane3);
}

HRESULT CKxWorkPoint::SetByTwoLines(IDispatch* line1, IDispatch* line2) {
  return RedefineAnswering(kNotGivenFails, ByTwoLines, kByTwoLinesNames, line1, line2);
}

HRESULT CKxWorkPoint::SetByCurveAndEntity(IDispatch* curve, IDispatch* entity,
                                          VARIANT proximityPoint) {
  return Redefine(ByCurveAndEntity, kByCurveAndEntityNames, curve, entity, proximityPoint);
}

HRESULT CKxWorkPoint::SetByPoint(IDispatch* point) {
  return RedefineAnswering(kNotGivenFails, ByPoint, kByPointNames, point);
}

HRESULT CKxWorkPoint::SetByMidPoint(IDispatch* edge) {
  return RedefineAnswering(kNotGivenFails, ByMidPoint, kByMidPointNames, edge);
}

HRESULT CKxWorkPoint::SetFixed(Point* point) {
  return RedefineAnswering(kNotGivenFails, Fixed, kFixedNames, point);
}

HRESULT CKxWorkPoint::SetByTorusCenterPoint(IDispatch* face) {
  return Redefine(ByTorusCenterPoint, kByTorusCenterPointNames, face);
}

HRESULT CKxWorkPoint::SetBySphereCenterPoint(IDispatch* face) {
  return Redefine(BySphereCenterPoint, kBySphereCenterPointNames, face);
}

HRESULT CKxWorkPoint::SetByCentroid(IDispatch* entities) {
  return Redefine(ByCentroid, kByCentroidNames, entities);
}

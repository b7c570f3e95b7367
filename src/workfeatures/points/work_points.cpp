#include "workfeatures/points/work_points.h"

#include "apikit/argument_refusal.h"
#include "core/enumerators/enumerator.h"
#include "workfeatures/points/readers.h"

using namespace KxPointReaders;

HRESULT CKxWorkPoints::GetWorkPointsEnumerator(WorkPointsEnumerator** result) {
  using Enumerator = CKxNewEnumT<WorkPointsEnumerator, WorkPoint, kWorkPointsEnumeratorObject>;
  KX_CLEAR_OUT(result);
  std::vector<CComPtr<IUnknown>> points;
  KX_TRY(WrapAll(points));
  return KxCreate<Enumerator>(result, points);
}

HRESULT CKxWorkPoints::AddByThreePlanes(IDispatch* plane1, IDispatch* plane2, IDispatch* plane3,
                                        VARIANT_BOOL construction, WorkPoint** result) {
  return Add(ByThreePlanes, kByThreePlanesNames, construction, result, plane1, plane2, plane3);
}

HRESULT CKxWorkPoints::AddByTwoLines(IDispatch* line1, IDispatch* line2, VARIANT_BOOL construction,
                                     WorkPoint** result) {
  return Add(ByTwoLines, kByTwoLinesNames, construction, result, line1, line2);
}

HRESULT CKxWorkPoints::AddByCurveAndEntity(IDispatch* curve, IDispatch* entity,
                                           VARIANT proximityPoint, VARIANT_BOOL construction,
                                           WorkPoint** result) {
  return Add(ByCurveAndEntity, kByCurveAndEntityNames, construction, result, curve, entity,
             proximityPoint);
}

HRESULT CKxWorkPoints::AddByPoint(IDispatch* point, VARIANT_BOOL construction, WorkPoint** result) {
  return Add(ByPoint, kByPointNames, construction, result, point);
}

HRESULT CKxWorkPoints::AddByMidPoint(IDispatch* edge, VARIANT_BOOL construction,
                                     WorkPoint** result) {
  return Add(ByMidPoint, kByMidPointNames, construction, result, edge);
}

HRESULT CKxWorkPoints::AddFixed(Point* point, VARIANT_BOOL construction, WorkPoint** result) {
  return Add(Fixed, kFixedNames, construction, result, point);
}

HRESULT CKxWorkPoints::AddByTorusCenterPoint(IDispatch* face, VARIANT_BOOL construction,
                                             WorkPoint** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(face, KxRefuseArgument(E_FAIL, L"face", KxArgumentFault::kNotGiven));
  return Add(ByTorusCenterPoint, kByTorusCenterPointNames, construction, result, face);
}

HRESULT CKxWorkPoints::AddBySphereCenterPoint(IDispatch* face, VARIANT_BOOL construction,
                                              WorkPoint** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(face, KxRefuseArgument(E_FAIL, L"face", KxArgumentFault::kNotGiven));
  return Add(BySphereCenterPoint, kBySphereCenterPointNames, construction, result, face);
}

HRESULT CKxWorkPoints::AddByCentroid(IDispatch* entities, VARIANT_BOOL construction,
                                     WorkPoint** result) {
  return Add(ByCentroid, kByCentroidNames, construction, result, entities);
}

#include "workfeatures/planes/work_plane.h"

#include "platform/atl/com_variant.h"
#include "workfeatures/base/service.h"
#include "workfeatures/planes/readers.h"

using namespace KxPlaneReaders;

namespace {

// The first three ways of placing fail with E_FAIL, saying why, whatever the service answers.
constexpr KxRedefinitionCodes kFailsPlainly = {.notPlaced = E_FAIL};

}  // namespace

HRESULT CKxWorkPlane::get_Plane(Plane** plane) {
  return GetGeometry(&RDxPlane::GetPlane, plane);
}

HRESULT CKxWorkPlane::GetPosition(Point** origin, UnitVector** xAxis, UnitVector** yAxis) {
  KX_TRY(KxClearOuts(origin, xAxis, yAxis));
  ZmGePlane plane;
  KX_TRY(GetSeen(&RDxPlane::GetPlane, plane));

  CComPtr<Point> root;
  CComPtr<UnitVector> first;
  KX_TRY(KxMakeTransient(Factory(), plane.pointOnPlane(), &root));
  KX_TRY(KxMakeTransient(Factory(), plane.xAxis(), &first));
  KX_TRY(KxMakeTransient(Factory(), plane.yAxis(), yAxis));
  *origin = root.Detach();
  *xAxis = first.Detach();
  return S_OK;
}

HRESULT CKxWorkPlane::GetSize(Point** corner1, Point** corner2) {
  return GetDrawnExtent(corner1, corner2);
}

HRESULT CKxWorkPlane::SetSize(Point* corner1, Point* corner2) {
  constexpr std::wstring_view kCorners[] = {L"corner1", L"corner2"};
  return SetDrawnExtent(corner1, corner2, kCorners);
}

HRESULT CKxWorkPlane::ApplyDefinitionOperation() {
  RDxPlane* plane = nullptr;
  KX_TRY(GetFeature(plane));
  KX_REQUIRE(!plane->IsBaseGeometry(), KxRefuseOriginFeature());
  KX_REQUIRE(!plane->IsGrounded(), E_FAIL);
  LONG type = 0;
  KX_TRY(get_DefinitionType(&type));
  KX_REQUIRE(type != kFixedWorkPlane, E_FAIL);

  IKxWorkFeatureService* service = nullptr;
  KX_TRY(KxGetWorkFeatureService(*this, service));
  const ZmGePlane& place = plane->GetPlane();
  KX_TRY(service->RedefineFixedPlane(*plane, {place.pointOnPlane(), place.xAxis(), place.yAxis()}));
  ReleaseCachedDefinition();
  return S_OK;
}

HRESULT CKxWorkPlane::ApplyPlaneFlagOperation(VARIANT_BOOL value) {
  return PutState(RDxWorkFlag::kFeatureMark, value);
}

HRESULT CKxWorkPlane::SetByThreePoints(IDispatch* point1, IDispatch* point2, IDispatch* point3) {
  return RedefineAnswering(kFailsPlainly, ByThreePoints, kByThreePointsNames, point1, point2,
                           point3);
}

HRESULT CKxWorkPlane::SetByTwoLines(IDispatch* line1, IDispatch* line2) {
  return RedefineAnswering(kFailsPlainly, ByTwoLines, kByTwoLinesNames, line1, line2);
}

HRESULT CKxWorkPlane::SetByPlaneAndPoint(IDispatch* plane, IDispatch* point) {
  return RedefineAnswering(kFailsPlainly, ByPlaneAndPoint, kByPlaneAndPointNames, plane, point);
}

HRESULT CKxWorkPlane::SetByLinePlaneAndAngle(IDispatch* line, IDispatch* plane, VARIANT angle) {
  return Redefine(ByLinePlaneAndAngle, kByLinePlaneAndAngleNames, line, plane, angle);
}

HRESULT CKxWorkPlane::SetByPlaneAndOffset(IDispatch* plane, VARIANT offset) {
  return Redefine(ByPlaneAndOffset, kByPlaneAndOffsetNames, plane, offset);
}

HRESULT CKxWorkPlane::SetByPointAndTangent(IDispatch* point, IDispatch* face) {
  return Redefine(ByPointAndTangent, kByPointAndTangentNames, point, face);
}

HRESULT CKxWorkPlane::SetByLineAndTangent(IDispatch* line, IDispatch* face, Point* proximityPoint) {
  return Redefine(ByLineAndTangent, kByLineAndTangentNames, line, face, proximityPoint);
}

HRESULT CKxWorkPlane::SetByPlaneAndTangent(IDispatch* plane, IDispatch* face,
                                           Point* proximityPoint) {
  return Redefine(ByPlaneAndTangent, kByPlaneAndTangentNames, plane, face, proximityPoint);
}

HRESULT CKxWorkPlane::SetByNormalToCurve(IDispatch* curve, IDispatch* point) {
  return Redefine(ByNormalToCurve, kByNormalToCurveNames, curve, point);
}

HRESULT CKxWorkPlane::SetByTwoPlanes(IDispatch* plane1, IDispatch* plane2) {
  return SetByTwoPlanesEx(plane1, plane2, CComVariant::Missing());
}

HRESULT CKxWorkPlane::SetByTwoPlanesEx(IDispatch* plane1, IDispatch* plane2, VARIANT option) {
  return Redefine(ByTwoPlanesEx, kByTwoPlanesExNames, plane1, plane2, option);
}

HRESULT CKxWorkPlane::SetFixed(Point* origin, Vector* xAxis, Vector* yAxis) {
  return RedefineAnswering({.notGiven = E_FAIL}, Fixed, kFixedNames, origin, xAxis, yAxis);
}

HRESULT CKxWorkPlane::SetByTorusMidPlane(IDispatch* face) {
  return Redefine(ByTorusMidPlane, kByTorusMidPlaneNames, face);
}

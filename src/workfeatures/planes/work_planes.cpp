#include "workfeatures/planes/work_planes.h"

#include "platform/atl/com_variant.h"
#include "workfeatures/planes/readers.h"

using namespace KxPlaneReaders;

HRESULT CKxWorkPlanes::AddByThreePoints(IDispatch* point1, IDispatch* point2, IDispatch* point3,
                                        VARIANT_BOOL construction, WorkPlane** result) {
  return Add(ByThreePoints, kByThreePointsNames, construction, result, point1, point2, point3);
}

HRESULT CKxWorkPlanes::AddByTwoLines(IDispatch* line1, IDispatch* line2, VARIANT_BOOL construction,
                                     WorkPlane** result) {
  return Add(ByTwoLines, kByTwoLinesNames, construction, result, line1, line2);
}

HRESULT CKxWorkPlanes::AddByNormalToLine(IDispatch* line, IDispatch* point,
                                         VARIANT_BOOL construction, WorkPlane** result) {
  return Add(ByNormalToLine, kByNormalToLineNames, construction, result, line, point);
}

HRESULT CKxWorkPlanes::AddByPlaneAndPoint(IDispatch* plane, IDispatch* point,
                                          VARIANT_BOOL construction, WorkPlane** result) {
  return Add(ByPlaneAndPoint, kByPlaneAndPointNames, construction, result, plane, point);
}

HRESULT CKxWorkPlanes::AddByLinePlaneAndAngle(IDispatch* line, IDispatch* plane, VARIANT angle,
                                              VARIANT_BOOL construction, WorkPlane** result) {
  return Add(ByLinePlaneAndAngle, kByLinePlaneAndAngleNames, construction, result, line, plane,
             angle);
}

HRESULT CKxWorkPlanes::AddByPlaneAndOffset(IDispatch* plane, VARIANT offset,
                                           VARIANT_BOOL construction, WorkPlane** result) {
  return Add(ByPlaneAndOffset, kByPlaneAndOffsetNames, construction, result, plane, offset);
}

HRESULT CKxWorkPlanes::AddByPointAndTangent(IDispatch* point, IDispatch* face,
                                            VARIANT_BOOL construction, WorkPlane** result) {
  return Add(ByPointAndTangent, kByPointAndTangentNames, construction, result, point, face);
}

HRESULT CKxWorkPlanes::AddByLineAndTangent(IDispatch* line, IDispatch* face, Point* proximityPoint,
                                           VARIANT_BOOL construction, WorkPlane** result) {
  return Add(ByLineAndTangent, kByLineAndTangentNames, construction, result, line, face,
             proximityPoint);
}

HRESULT CKxWorkPlanes::AddByPlaneAndTangent(IDispatch* plane, IDispatch* face,
                                            Point* proximityPoint, VARIANT_BOOL construction,
                                            WorkPlane** result) {
  return Add(ByPlaneAndTangent, kByPlaneAndTangentNames, construction, result, plane, face,
             proximityPoint);
}

HRESULT CKxWorkPlanes::AddByNormalToCurve(IDispatch* curve, IDispatch* point,
                                          VARIANT_BOOL construction, WorkPlane** result) {
  return Add(ByNormalToCurve, kByNormalToCurveNames, construction, result, curve, point);
}

HRESULT CKxWorkPlanes::AddByTwoPlanes(IDispatch* plane1, IDispatch* plane2,
                                      VARIANT_BOOL construction, WorkPlane** result) {
  return AddByTwoPlanesEx(plane1, plane2, CComVariant::Missing(), construction, result);
}

HRESULT CKxWorkPlanes::AddByTwoPlanesEx(IDispatch* plane1, IDispatch* plane2, VARIANT option,
                                        VARIANT_BOOL construction, WorkPlane** result) {
  return Add(ByTwoPlanesEx, kByTwoPlanesExNames, construction, result, plane1, plane2, option);
}

HRESULT CKxWorkPlanes::AddFixed(Point* origin, Vector* xAxis, Vector* yAxis,
                                VARIANT_BOOL construction, WorkPlane** result) {
  return Add(Fixed, kFixedNames, construction, result, origin, xAxis, yAxis);
}

HRESULT CKxWorkPlanes::AddByTorusMidPlane(IDispatch* face, VARIANT_BOOL construction,
                                          WorkPlane** result) {
  return Add(ByTorusMidPlane, kByTorusMidPlaneNames, construction, result, face);
}

#include "workfeatures/axes/work_axes.h"

#include "workfeatures/axes/readers.h"

using namespace KxAxisReaders;

HRESULT CKxWorkAxes::AddByLine(IDispatch* line, VARIANT_BOOL construction, WorkAxis** result) {
  return Add(ByLine, kByLineNames, construction, result, line);
}

HRESULT CKxWorkAxes::AddByTwoPlanes(IDispatch* plane1, IDispatch* plane2, VARIANT_BOOL construction,
                                    WorkAxis** result) {
  return Add(ByTwoPlanes, kByTwoPlanesNames, construction, result, plane1, plane2);
}

HRESULT CKxWorkAxes::AddByTwoPoints(IDispatch* point1, IDispatch* point2, VARIANT_BOOL construction,
                                    WorkAxis** result) {
  return Add(ByTwoPoints, kByTwoPointsNames, construction, result, point1, point2);
}

HRESULT CKxWorkAxes::AddByRevolvedFace(IDispatch* face, VARIANT_BOOL construction,
                                       WorkAxis** result) {
  return Add(ByRevolvedFace, kByRevolvedFaceNames, construction, result, face);
}

HRESULT CKxWorkAxes::AddByPointAndPlane(IDispatch* point, IDispatch* plane,
                                        VARIANT_BOOL construction, WorkAxis** result) {
  return Add(ByPointAndPlane, kByPointAndPlaneNames, construction, result, point, plane);
}

HRESULT CKxWorkAxes::AddByLineAndPlane(IDispatch* line, IDispatch* plane, VARIANT_BOOL construction,
                                       WorkAxis** result) {
  return Add(ByLineAndPlane, kByLineAndPlaneNames, construction, result, line, plane);
}

HRESULT CKxWorkAxes::AddFixed(Point* point, Vector* direction, VARIANT_BOOL construction,
                              WorkAxis** result) {
  return Add(Fixed, kFixedNames, construction, result, point, direction);
}

HRESULT CKxWorkAxes::AddByAnalyticEdge(IDispatch* edge, VARIANT_BOOL construction,
                                       WorkAxis** result) {
  return Add(ByAnalyticEdge, kByAnalyticEdgeNames, construction, result, edge);
}

HRESULT CKxWorkAxes::AddByLineAndPoint(IDispatch* line, IDispatch* point, VARIANT_BOOL construction,
                                       WorkAxis** result) {
  return Add(ByLineAndPoint, kByLineAndPointNames, construction, result, line, point);
}

HRESULT CKxWorkAxes::AddByNormalToSurface(IDispatch* surface, IDispatch* point,
                                          VARIANT_BOOL construction, WorkAxis** result) {
  return Add(ByNormalToSurface, kByNormalToSurfaceNames, construction, result, surface, point);
}

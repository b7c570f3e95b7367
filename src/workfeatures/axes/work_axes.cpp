#include "workfeatures/axes/work_axes.h"

#include "workfeatures/axes/readers.h"

using namespace KxAxisReaders;

HRESULT CKxWorkAxes::AddByLine(IDispatch* line, VARIANT_BOOL construction, WorkAxis** result) {
  return Add(ByLine, construction, result, line);
}

HRESULT CKxWorkAxes::AddByTwoPlanes(IDispatch* plane1, IDispatch* plane2, VARIANT_BOOL construction,
                                    WorkAxis** result) {
  return Add(ByTwoPlanes, construction, result, plane1, plane2);
}

HRESULT CKxWorkAxes::AddByTwoPoints(IDispatch* point1, IDispatch* point2, VARIANT_BOOL construction,
                                    WorkAxis** result) {
  return Add(ByTwoPoints, construction, result, point1, point2);
}

HRESULT CKxWorkAxes::AddByRevolvedFace(IDispatch* face, VARIANT_BOOL construction,
                                       WorkAxis** result) {
  return Add(ByRevolvedFace, construction, result, face);
}

HRESULT CKxWorkAxes::AddByPointAndPlane(IDispatch* point, IDispatch* plane,
                                        VARIANT_BOOL construction, WorkAxis** result) {
  return Add(ByPointAndPlane, construction, result, point, plane);
}

HRESULT CKxWorkAxes::AddByLineAndPlane(IDispatch* line, IDispatch* plane, VARIANT_BOOL construction,
                                       WorkAxis** result) {
  return Add(ByLineAndPlane, construction, result, line, plane);
}

HRESULT CKxWorkAxes::AddFixed(Point* point, Vector* direction, VARIANT_BOOL construction,
                              WorkAxis** result) {
  return Add(Fixed, construction, result, point, direction);
}

HRESULT CKxWorkAxes::AddByAnalyticEdge(IDispatch* edge, VARIANT_BOOL construction,
                                       WorkAxis** result) {
  return Add(ByAnalyticEdge, construction, result, edge);
}

HRESULT CKxWorkAxes::AddByLineAndPoint(IDispatch* line, IDispatch* point, VARIANT_BOOL construction,
                                       WorkAxis** result) {
  return Add(ByLineAndPoint, construction, result, line, point);
}

HRESULT CKxWorkAxes::AddByNormalToSurface(IDispatch* surface, IDispatch* point,
                                          VARIANT_BOOL construction, WorkAxis** result) {
  return Add(ByNormalToSurface, construction, result, surface, point);
}

#include "workfeatures/axes/work_axis.h"

#include "workfeatures/axes/readers.h"

using namespace KxAxisReaders;

HRESULT CKxWorkAxis::get_Line(Line** line) {
  return GetGeometry(&RDxLine3::GetLine3, line);
}

HRESULT CKxWorkAxis::GetEndPoints(Point** point1, Point** point2) {
  return GetDrawnExtent(point1, point2);
}

HRESULT CKxWorkAxis::SetEndPoints(Point* point1, Point* point2) {
  constexpr std::wstring_view kEnds[] = {L"point1", L"point2"};
  return SetDrawnExtent(point1, point2, kEnds);
}

HRESULT CKxWorkAxis::ApplyAxisFlagOperation(VARIANT_BOOL value) {
  return PutState(RDxWorkFlag::kFeatureMark, value);
}

HRESULT CKxWorkAxis::SetByLine(IDispatch* line) {
  return Redefine(ByLine, kByLineNames, line);
}

HRESULT CKxWorkAxis::SetByTwoPlanes(IDispatch* plane1, IDispatch* plane2) {
  return Redefine(ByTwoPlanes, kByTwoPlanesNames, plane1, plane2);
}

HRESULT CKxWorkAxis::SetByTwoPoints(IDispatch* point1, IDispatch* point2) {
  return Redefine(ByTwoPoints, kByTwoPointsNames, point1, point2);
}

HRESULT CKxWorkAxis::SetByRevolvedFace(IDispatch* face) {
  return Redefine(ByRevolvedFace, kByRevolvedFaceNames, face);
}

HRESULT CKxWorkAxis::SetByLineAndPlane(IDispatch* line, IDispatch* plane) {
  return Redefine(ByLineAndPlane, kByLineAndPlaneNames, line, plane);
}

HRESULT CKxWorkAxis::SetFixed(Point* point, Vector* direction) {
  return Redefine(Fixed, kFixedNames, point, direction);
}

HRESULT CKxWorkAxis::SetByAnalyticEdge(IDispatch* edge) {
  return Redefine(ByAnalyticEdge, kByAnalyticEdgeNames, edge);
}

HRESULT CKxWorkAxis::SetByLineAndPoint(IDispatch* line, IDispatch* point) {
  return Redefine(ByLineAndPoint, kByLineAndPointNames, line, point);
}

HRESULT CKxWorkAxis::SetByNormalToSurface(IDispatch* surface, IDispatch* point) {
  return Redefine(ByNormalToSurface, kByNormalToSurfaceNames, surface, point);
}

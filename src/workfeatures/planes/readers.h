#pragma once

#include "idl/geometry.h"
#include "workfeatures/base/inputs.h"

// The ways to place a work plane: each is a KxPlacementReader.
namespace KxPlaneReaders {

HRESULT ByThreePoints(const KxWorkInputs& inputs, KxPlaneBy::ThreePoints& by, IDispatch* point1,
                      IDispatch* point2, IDispatch* point3);
HRESULT ByTwoLines(const KxWorkInputs& inputs, KxPlaneBy::TwoLines& by, IDispatch* line1,
                   IDispatch* line2);
HRESULT ByNormalToLine(const KxWorkInputs& inputs, KxPlaneBy::NormalToCurve& by, IDispatch* line,
                       IDispatch* point);
HRESULT ByPlaneAndPoint(const KxWorkInputs& inputs, KxPlaneBy::PlaneAndPoint& by, IDispatch* plane,
                        IDispatch* point);
HRESULT ByLinePlaneAndAngle(const KxWorkInputs& inputs, KxPlaneBy::LinePlaneAndAngle& by,
                            IDispatch* line, IDispatch* plane, VARIANT angle);
HRESULT ByPlaneAndOffset(const KxWorkInputs& inputs, KxPlaneBy::PlaneAndOffset& by,
                         IDispatch* plane, VARIANT offset);
HRESULT ByPointAndTangent(const KxWorkInputs& inputs, KxPlaneBy::PointAndTangent& by,
                          IDispatch* point, IDispatch* face);
HRESULT ByLineAndTangent(const KxWorkInputs& inputs, KxPlaneBy::LineAndTangent& by, IDispatch* line,
                         IDispatch* face, Point* proximityPoint);
HRESULT ByPlaneAndTangent(const KxWorkInputs& inputs, KxPlaneBy::PlaneAndTangent& by,
                          IDispatch* plane, IDispatch* face, Point* proximityPoint);
HRESULT ByNormalToCurve(const KxWorkInputs& inputs, KxPlaneBy::NormalToCurve& by, IDispatch* curve,
                        IDispatch* point);
HRESULT ByTwoPlanesEx(const KxWorkInputs& inputs, KxPlaneBy::TwoPlanes& by, IDispatch* plane1,
                      IDispatch* plane2, VARIANT option);
HRESULT Fixed(const KxWorkInputs& inputs, KxPlaneBy::Fixed& by, Point* origin, Vector* xAxis,
              Vector* yAxis);
HRESULT ByTorusMidPlane(const KxWorkInputs& inputs, KxPlaneBy::TorusMidPlane& by, IDispatch* face);

}  // namespace KxPlaneReaders

#pragma once

#include "idl/geometry.h"
#include "workfeatures/base/inputs.h"

// The ways to place a work point: each is a KxPlacementReader.
namespace KxPointReaders {

HRESULT ByThreePlanes(const KxWorkInputs& inputs, KxPointBy::ThreePlanes& by, IDispatch* plane1,
                      IDispatch* plane2, IDispatch* plane3);
HRESULT ByTwoLines(const KxWorkInputs& inputs, KxPointBy::TwoLines& by, IDispatch* line1,
                   IDispatch* line2);
HRESULT ByCurveAndEntity(const KxWorkInputs& inputs, KxPointBy::CurveAndEntity& by,
                         IDispatch* curve, IDispatch* entity, VARIANT proximityPoint);
HRESULT ByPoint(const KxWorkInputs& inputs, KxPointBy::Point& by, IDispatch* point);
HRESULT ByMidPoint(const KxWorkInputs& inputs, KxPointBy::MidPoint& by, IDispatch* edge);
HRESULT Fixed(const KxWorkInputs& inputs, KxPointBy::Fixed& by, Point* point);
HRESULT ByTorusCenterPoint(const KxWorkInputs& inputs, KxPointBy::TorusCenter& by, IDispatch* face);
HRESULT BySphereCenterPoint(const KxWorkInputs& inputs, KxPointBy::SphereCenter& by,
                            IDispatch* face);
HRESULT ByCentroid(const KxWorkInputs& inputs, KxPointBy::Centroid& by, IDispatch* entities);

}  // namespace KxPointReaders

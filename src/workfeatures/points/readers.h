#pragma once

#include <string_view>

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

// The names that the interfaces give the arguments of each way, in their order.
inline constexpr std::wstring_view kByThreePlanesNames[] = {L"plane1", L"plane2", L"plane3"};
inline constexpr std::wstring_view kByTwoLinesNames[] = {L"line1", L"line2"};
inline constexpr std::wstring_view kByCurveAndEntityNames[] = {L"curve", L"entity",
                                                               L"proximityPoint"};
inline constexpr std::wstring_view kByPointNames[] = {L"point"};
inline constexpr std::wstring_view kByMidPointNames[] = {L"edge"};
inline constexpr std::wstring_view kFixedNames[] = {L"point"};
inline constexpr std::wstring_view kByTorusCenterPointNames[] = {L"face"};
inline constexpr std::wstring_view kBySphereCenterPointNames[] = {L"face"};
inline constexpr std::wstring_view kByCentroidNames[] = {L"entities"};

}  // namespace KxPointReaders

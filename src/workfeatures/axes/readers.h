#pragma once

#include <string_view>

#include "idl/geometry.h"
#include "workfeatures/base/inputs.h"

// The ways to place a work axis: each is a KxPlacementReader.
namespace KxAxisReaders {

HRESULT ByLine(const KxWorkInputs& inputs, KxAxisBy::Line& by, IDispatch* line);
HRESULT ByTwoPlanes(const KxWorkInputs& inputs, KxAxisBy::TwoPlanes& by, IDispatch* plane1,
                    IDispatch* plane2);
HRESULT ByTwoPoints(const KxWorkInputs& inputs, KxAxisBy::TwoPoints& by, IDispatch* point1,
                    IDispatch* point2);
HRESULT ByRevolvedFace(const KxWorkInputs& inputs, KxAxisBy::RevolvedFace& by, IDispatch* face);
HRESULT ByPointAndPlane(const KxWorkInputs& inputs, KxAxisBy::NormalToSurface& by, IDispatch* point,
                        IDispatch* plane);
HRESULT ByLineAndPlane(const KxWorkInputs& inputs, KxAxisBy::LineAndPlane& by, IDispatch* line,
                       IDispatch* plane);
HRESULT Fixed(const KxWorkInputs& inputs, KxAxisBy::Fixed& by, Point* point, Vector* direction);
HRESULT ByAnalyticEdge(const KxWorkInputs& inputs, KxAxisBy::AnalyticEdge& by, IDispatch* edge);
HRESULT ByLineAndPoint(const KxWorkInputs& inputs, KxAxisBy::LineAndPoint& by, IDispatch* line,
                       IDispatch* point);
HRESULT ByNormalToSurface(const KxWorkInputs& inputs, KxAxisBy::NormalToSurface& by,
                          IDispatch* surface, IDispatch* point);

// The names that the interfaces give the arguments of each way, in their order.
inline constexpr std::wstring_view kByLineNames[] = {L"line"};
inline constexpr std::wstring_view kByTwoPlanesNames[] = {L"plane1", L"plane2"};
inline constexpr std::wstring_view kByTwoPointsNames[] = {L"point1", L"point2"};
inline constexpr std::wstring_view kByRevolvedFaceNames[] = {L"face"};
inline constexpr std::wstring_view kByPointAndPlaneNames[] = {L"point", L"plane"};
inline constexpr std::wstring_view kByLineAndPlaneNames[] = {L"line", L"plane"};
inline constexpr std::wstring_view kFixedNames[] = {L"point", L"direction"};
inline constexpr std::wstring_view kByAnalyticEdgeNames[] = {L"edge"};
inline constexpr std::wstring_view kByLineAndPointNames[] = {L"line", L"point"};
inline constexpr std::wstring_view kByNormalToSurfaceNames[] = {L"surface", L"point"};

}  // namespace KxAxisReaders

#pragma once

#include <string_view>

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

// The names that the interfaces give the arguments of each way, in their order.
inline constexpr std::wstring_view kByThreePointsNames[] = {L"point1", L"point2", L"point3"};
inline constexpr std::wstring_view kByTwoLinesNames[] = {L"line1", L"line2"};
inline constexpr std::wstring_view kByNormalToLineNames[] = {L"line", L"point"};
inline constexpr std::wstring_view kByPlaneAndPointNames[] = {L"plane", L"point"};
inline constexpr std::wstring_view kByLinePlaneAndAngleNames[] = {L"line", L"plane", L"angle"};
inline constexpr std::wstring_view kByPlaneAndOffsetNames[] = {L"plane", L"offset"};
inline constexpr std::wstring_view kByPointAndTangentNames[] = {L"point", L"face"};
inline constexpr std::wstring_view kByLineAndTangentNames[] = {L"line", L"face", L"proximityPoint"};
inline constexpr std::wstring_view kByPlaneAndTangentNames[] = {L"plane", L"face",
                                                                L"proximityPoint"};
inline constexpr std::wstring_view kByNormalToCurveNames[] = {L"curve", L"point"};
inline constexpr std::wstring_view kByTwoPlanesExNames[] = {L"plane1", L"plane2", L"option"};
inline constexpr std::wstring_view kFixedNames[] = {L"origin", L"xAxis", L"yAxis"};
inline constexpr std::wstring_view kByTorusMidPlaneNames[] = {L"face"};

}  // namespace KxPlaneReaders

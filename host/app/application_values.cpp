// The members through which scripts make geometric values and colours.

#include <cmath>
#include <initializer_list>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/color.h"
#include "apikit/transient/maker.h"
#include "apikit/transient_values.h"
#include "app/application.h"
#include "cloudsvc/scan_files.h"
#include "geomlib/nurb_curve.h"
#include "geomlib/oriented_box.h"
#include "geomlib/plane.h"
#include "idl/geometry.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_safe_array.h"

namespace {

constexpr std::wstring_view kPoint = L"a Point";
constexpr std::wstring_view kVector = L"a Vector";

template <class Value, class Interface>
HRESULT Make(const Value& value, Interface** result) {
  const auto maker = KxNew<CKxTransientGeometry>();
  KX_REQUIRE(maker, E_OUTOFMEMORY);
  return maker->Create(value, KX_IID_AND_OUT(result));
}

// Every coordinate given must be a number.
HRESULT RequireFinite(std::initializer_list<std::pair<double, std::wstring_view>> coordinates) {
  for (const auto& [coordinate, name] : coordinates) {
    KX_REQUIRE(std::isfinite(coordinate),
               KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kNotFinite));
  }
  return S_OK;
}

// A transient value that the `argument` gives, which is `kind`.
template <class Value>
HRESULT ReadValue(IUnknown* object, std::wstring_view argument, std::wstring_view kind,
                  Value& value) {
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(SUCCEEDED(KxReadTransient(object, value, E_INVALIDARG)),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, kind));
  return S_OK;
}

HRESULT ReadNumbers(SAFEARRAY* array, std::wstring_view argument, std::vector<double>& numbers) {
  KX_REQUIRE(!array || IsSafeArrayVector(array, VT_R8),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"an array of numbers of one dimension"));
  const std::span<double> elements = SafeArrayElements<double>(array);
  numbers.assign(elements.begin(), elements.end());
  return S_OK;
}

// Poles come as runs of N coordinates.
template <int N>
HRESULT ReadPoles(SAFEARRAY* array, std::wstring_view argument, std::vector<ZmGePoint<N>>& poles) {
  std::vector<double> coordinates;
  KX_TRY(ReadNumbers(array, argument, coordinates));
  KX_REQUIRE(coordinates.size() % N == 0,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              N == 2 ? L"coordinates two by two" : L"coordinates three by three"));
  for (std::size_t index = 0; index < coordinates.size(); index += N) {
    ZmGePoint<N>& pole = poles.emplace_back();
    for (int axis = 0; axis < N; ++axis) {
      pole[axis] = coordinates[index + axis];
    }
  }
  return S_OK;
}

template <int N, class Interface>
HRESULT MakeBSplineCurve(LONG order, SAFEARRAY* poles, SAFEARRAY* knots, SAFEARRAY* weights,
                         Interface** curve) {
  KX_CLEAR_OUT(curve);
  KX_REQUIRE(order > 1,
             KxRefuseArgument(E_INVALIDARG, L"order", KxArgumentFault::kOutOfRange, L"2 or more"));
  ZmGeNurbDefinition<N> definition;
  definition.degree = order - 1;
  KX_TRY(ReadPoles(poles, L"poles", definition.poles));
  KX_TRY(ReadNumbers(knots, L"knots", definition.knots));
  KX_TRY(ReadNumbers(weights, L"weights", definition.weights));
  const ZmGeNurbCurve<N> made(std::move(definition));
  KX_REQUIRE(made.isValid(),
             KxFailBecause(E_INVALIDARG, L"poles, knots and weights make no curve of that order"));
  return Make(made, curve);
}

}  // namespace

HRESULT CKxApplication::Point(double x, double y, double z, ::Point** point) {
  KX_CLEAR_OUT(point);
  KX_TRY(RequireFinite({{x, L"x"}, {y, L"y"}, {z, L"z"}}));
  return Make(ZmGePoint3d(x, y, z), point);
}

HRESULT CKxApplication::Point2d(double x, double y, ::Point2d** point) {
  KX_CLEAR_OUT(point);
  KX_TRY(RequireFinite({{x, L"x"}, {y, L"y"}}));
  return Make(ZmGePoint2d(x, y), point);
}

HRESULT CKxApplication::Vector(double x, double y, double z, ::Vector** vector) {
  KX_CLEAR_OUT(vector);
  KX_TRY(RequireFinite({{x, L"x"}, {y, L"y"}, {z, L"z"}}));
  return Make(ZmGeVector3d(x, y, z), vector);
}

HRESULT CKxApplication::Vector2d(double x, double y, ::Vector2d** vector) {
  KX_CLEAR_OUT(vector);
  KX_TRY(RequireFinite({{x, L"x"}, {y, L"y"}}));
  return Make(ZmGeVector2d(x, y), vector);
}

HRESULT CKxApplication::Matrix(::Point* origin, ::Vector* xAxis, ::Vector* yAxis,
                               ::Matrix** matrix) {
  KX_CLEAR_OUT(matrix);
  ZmGePoint3d root;
  ZmGeVector3d x, y;
  KX_TRY(ReadValue(origin, L"origin", kPoint, root));
  KX_TRY(ReadValue(xAxis, L"xAxis", kVector, x));
  KX_TRY(ReadValue(yAxis, L"yAxis", kVector, y));
  KX_REQUIRE(!y.isParallelTo(x),
             KxRefuseArgument(E_INVALIDARG, L"yAxis", KxArgumentFault::kWrongKind,
                              L"a vector across xAxis"));

  const ZmGePlane plane(root, x, y);
  KX_REQUIRE(plane.isValid(),
             KxFailBecause(E_INVALIDARG, L"origin, xAxis and yAxis place no coordinate system"));
  return Make(plane.planeToWorld(), matrix);
}

HRESULT CKxApplication::Matrix2d(::Point2d* origin, double angle, ::Matrix2d** matrix) {
  KX_CLEAR_OUT(matrix);
  ZmGePoint2d root;
  KX_TRY(ReadValue(origin, L"origin", L"a Point2d", root));
  KX_TRY(RequireFinite({{angle, L"angle"}}));
  return Make(ZmGeMatrix2d::translation(root.fromOrigin()) * ZmGeMatrix2d::rotation(angle), matrix);
}

HRESULT CKxApplication::BSplineCurve2d(LONG order, SAFEARRAY* poles, SAFEARRAY* knots,
                                       SAFEARRAY* weights, ::BSplineCurve2d** curve) {
  return MakeBSplineCurve<2>(order, poles, knots, weights, curve);
}

HRESULT CKxApplication::BSplineCurve3d(LONG order, SAFEARRAY* poles, SAFEARRAY* knots,
                                       SAFEARRAY* weights, ::BSplineCurve3d** curve) {
  return MakeBSplineCurve<3>(order, poles, knots, weights, curve);
}

HRESULT CKxApplication::Color(BYTE red, BYTE green, BYTE blue, double opacity, ::Color** color) {
  KX_CLEAR_OUT(color);
  KX_REQUIRE(opacity >= 0 && opacity <= 1,
             KxRefuseArgument(E_INVALIDARG, L"opacity", KxArgumentFault::kOutOfRange, L"0 to 1"));
  const auto made = KxNew<CKxColor>(GKxColor::FromBytes(red, green, blue));
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->put_Opacity(opacity));
  return KxHandOut(made, color);
}

HRESULT CKxApplication::OrientedBox(::Point* corner, ::Vector* one, ::Vector* two, ::Vector* three,
                                    ::OrientedBox** box) {
  KX_CLEAR_OUT(box);
  ZmGeOrientedBox value;
  KX_TRY(ReadValue(corner, L"corner", kPoint, value.corner));
  KX_TRY(ReadValue(one, L"one", kVector, value.edges[0]));
  KX_TRY(ReadValue(two, L"two", kVector, value.edges[1]));
  KX_TRY(ReadValue(three, L"three", kVector, value.edges[2]));
  KX_REQUIRE(value.isValid(), KxFailBecause(E_INVALIDARG, L"one, two and three span no space"));
  return Make(value, box);
}

// A file name with a NUL in it would name another file than the one the caller sees.
HRESULT CKxApplication::SetScanFile(BSTR fileName, SAFEARRAY* points) {
  const std::wstring_view name = BstrView(fileName);
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kEmpty));
  KX_REQUIRE(name.find(L'\0') == std::wstring_view::npos,
             KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kWrongKind,
                              L"a text without a NUL"));
  std::vector<ZmGePoint3d> seeded;
  KX_TRY(ReadPoles(points, L"points", seeded));
  RDxScanFile::Seed(std::wstring(name)).SetPoints(std::move(seeded));
  return S_OK;
}

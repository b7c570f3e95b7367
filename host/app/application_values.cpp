// The members through which scripts make geometric values and colours.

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

template <class Value, class Interface>
HRESULT Make(const Value& value, Interface** result) {
  const auto maker = KxNew<CKxTransientGeometry>();
  KX_REQUIRE(maker, E_OUTOFMEMORY);
  return maker->Create(value, KX_IID_AND_OUT(result));
}

HRESULT ReadNumbers(SAFEARRAY* array, std::vector<double>& numbers) {
  KX_REQUIRE(!array || IsSafeArrayVector(array, VT_R8), E_INVALIDARG);
  const std::span<double> elements = SafeArrayElements<double>(array);
  numbers.assign(elements.begin(), elements.end());
  return S_OK;
}

// Poles come as runs of N coordinates.
template <int N>
HRESULT ReadPoles(SAFEARRAY* array, std::vector<ZmGePoint<N>>& poles) {
  std::vector<double> coordinates;
  KX_TRY(ReadNumbers(array, coordinates));
  KX_REQUIRE(coordinates.size() % N == 0, E_INVALIDARG);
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
  KX_REQUIRE(order > 1, E_INVALIDARG);
  ZmGeNurbDefinition<N> definition;
  definition.degree = order - 1;
  KX_TRY(ReadPoles(poles, definition.poles));
  KX_TRY(ReadNumbers(knots, definition.knots));
  KX_TRY(ReadNumbers(weights, definition.weights));
  return Make(ZmGeNurbCurve<N>(std::move(definition)), curve);
}

}  // namespace

HRESULT CKxApplication::Point(double x, double y, double z, ::Point** point) {
  return Make(ZmGePoint3d(x, y, z), point);
}

HRESULT CKxApplication::Point2d(double x, double y, ::Point2d** point) {
  return Make(ZmGePoint2d(x, y), point);
}

HRESULT CKxApplication::Vector(double x, double y, double z, ::Vector** vector) {
  return Make(ZmGeVector3d(x, y, z), vector);
}

HRESULT CKxApplication::Vector2d(double x, double y, ::Vector2d** vector) {
  return Make(ZmGeVector2d(x, y), vector);
}

HRESULT CKxApplication::Matrix(::Point* origin, ::Vector* xAxis, ::Vector* yAxis,
                               ::Matrix** matrix) {
  KX_CLEAR_OUT(matrix);
  ZmGePoint3d root;
  ZmGeVector3d x, y;
  KX_TRY(KxReadTransient(origin, root, E_INVALIDARG));
  KX_TRY(KxReadTransient(xAxis, x, E_INVALIDARG));
  KX_TRY(KxReadTransient(yAxis, y, E_INVALIDARG));
  KX_REQUIRE(!y.isParallelTo(x), E_INVALIDARG);

  const ZmGePlane plane(root, x, y);
  KX_REQUIRE(plane.isValid(), E_INVALIDARG);
  return Make(plane.planeToWorld(), matrix);
}

HRESULT CKxApplication::Matrix2d(::Point2d* origin, double angle, ::Matrix2d** matrix) {
  KX_CLEAR_OUT(matrix);
  ZmGePoint2d root;
  KX_TRY(KxReadTransient(origin, root, E_INVALIDARG));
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
  const auto made = KxNew<CKxColor>(GKxColor::FromBytes(red, green, blue));
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->put_Opacity(opacity));
  return KxHandOut(made, color);
}

HRESULT CKxApplication::OrientedBox(::Point* corner, ::Vector* one, ::Vector* two, ::Vector* three,
                                    ::OrientedBox** box) {
  KX_CLEAR_OUT(box);
  ZmGeOrientedBox value;
  KX_TRY(KxReadTransient(corner, value.corner, E_INVALIDARG));
  KX_TRY(KxReadTransient(one, value.edges[0], E_INVALIDARG));
  KX_TRY(KxReadTransient(two, value.edges[1], E_INVALIDARG));
  KX_TRY(KxReadTransient(three, value.edges[2], E_INVALIDARG));
  return Make(value, box);
}

// A file name with a NUL in it would name another file than the one the caller sees.
HRESULT CKxApplication::SetScanFile(BSTR fileName, SAFEARRAY* points) {
  const std::wstring_view name = BstrView(fileName);
  KX_REQUIRE(!name.empty() && name.find(L'\0') == std::wstring_view::npos, E_INVALIDARG);
  std::vector<ZmGePoint3d> seeded;
  KX_TRY(ReadPoles(points, seeded));
  RDxScanFile::Seed(std::wstring(name)).SetPoints(std::move(seeded));
  return S_OK;
}

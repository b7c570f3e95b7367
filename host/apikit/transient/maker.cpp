/*
 * Turns geometry-library values into transient objects that clients can hold. The Create overloads
 * pass through a few helpers that clear the result, refuse unsound values with E_INVALIDARG, and
 * pick the class to build. For vectors and closed conics the requested interface decides the
 * class; for curves the runtime type decides first. The object keeps no state, so calls do not
 * depend on one another.
 */
#include "maker.h"

#include "b_spline.h"
#include "box.h"
#include "conics.h"
#include "flats.h"
#include "matrix.h"
#include "surfaces.h"

namespace {

// Class is named by the caller and Value is deduced. The result is cleared before the check, so a
// refused value does not leave an old pointer behind.
template <class Class, class Value>
HRESULT CreateIf(bool sound, const Value& value, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(sound, E_INVALIDARG);
  return KxCreateAs<Class>(iid, result, value);
}

template <int N>
HRESULT CreateVector(const ZmGeVector<N>& vector, REFIID iid, void** result) {
  // The same vector can become two kinds of object. Asked for as a unit vector, (0, 0, 5) goes out
  // as (0, 0, 1); under another interface id it keeps its length of 5.
  if (iid == IidOf<UnitVectorOf<N>>()) {
    // The test is stricter than for a plain vector: being finite is not enough, the vector must
    // also give a direction.
    return CreateIf<CKxUnitVector<N>>(vector.isDirection(), vector.normalized(), iid, result);
  }
  return CreateIf<CKxVector<N>>(vector.isFinite(), vector, iid, result);
}

template <int N>
HRESULT CreateBox(const ZmGeBoundBlock<N>& box, REFIID iid, void** result) {
  // One corner that is not finite is enough to refuse the whole box.
  return CreateIf<CKxBox<N>>(box.minPoint.isFinite() && box.maxPoint.isFinite(), box, iid, result);
}

// The caller names the class template and its two interfaces; N and Value are deduced from the
// conic. Validity is not tested here, because CreateCurve has already done it.
template <template <int, class> class Class, class Full, class Arc, int N,
          template <int> class Value>
HRESULT CreateConic(const Value<N>& conic, REFIID iid, void** result) {
  // A closed conic becomes the full curve unless the arc interface was asked for by name. A closed
  // 3D circle requested as Arc3d is built as an arc, and requested as Circle3d or through a
  // general interface as a circle. An open conic takes the arc class whatever was requested.
  if (conic.isClosed() && iid != IidOf<Arc>()) {
    return KxCreateAs<Class<N, Full>>(iid, result, conic);
  }
  return KxCreateAs<Class<N, Arc>>(iid, result, conic);
}

// Finds the concrete curve behind the base reference by trying casts in turn. The result is
// cleared and validity tested once at the top, so the branches can create their objects directly.
template <int N>
HRESULT CreateCurve(const ZmGeCurve<N>& curve, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(curve.isValid(), E_INVALIDARG);

  if (const auto* segment = dynamic_cast<const ZmGeLineSeg<N>*>(&curve)) {
    return KxCreateAs<CKxLineSegment<N>>(iid, result, *segment);
  }
  if (const auto* arc = dynamic_cast<const ZmGeCircArc<N>*>(&curve)) {
    using Full = ByDimension<N, Circle2d, Circle3d>;
    using Arc = ByDimension<N, Arc2d, Arc3d>;
    return CreateConic<CKxCircular, Full, Arc>(*arc, iid, result);
  }
  if (const auto* arc = dynamic_cast<const ZmGeEllipArc<N>*>(&curve)) {
    using Full = ByDimension<N, Ellipse2d, Ellipse3d>;
    using Arc = ByDimension<N, EllipticalArc2d, EllipticalArc3d>;
    return CreateConic<CKxElliptical, Full, Arc>(*arc, iid, result);
  }
  const auto* spline = dynamic_cast<const ZmGeNurbCurve<N>*>(&curve);
  // The last cast must succeed. A valid curve of a kind not handled above gives E_UNEXPECTED,
  // which tells it apart from the E_INVALIDARG of an invalid curve.
  KX_REQUIRE(spline, E_UNEXPECTED);
  return KxCreateAs<CKxBSplineCurve<N>>(iid, result, *spline);
}

}  // namespace

// Testing for finite coordinates keeps infinities and NaN out of the points that clients receive.
HRESULT CKxTransientGeometry::Create(const ZmGePoint3d& point, REFIID iid, void** result) {
  return CreateIf<CKxPoint<3>>(point.isFinite(), point, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGePoint2d& point, REFIID iid, void** result) {
  return CreateIf<CKxPoint<2>>(point.isFinite(), point, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeVector3d& vector, REFIID iid, void** result) {
  return CreateVector(vector, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeVector2d& vector, REFIID iid, void** result) {
  return CreateVector(vector, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeMatrix3d& matrix, REFIID iid, void** result) {
  return CreateIf<CKxMatrix<3>>(matrix.isFinite(), matrix, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeMatrix2d& matrix, REFIID iid, void** result) {
  return CreateIf<CKxMatrix<2>>(matrix.isFinite(), matrix, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeBoundBlock3d& box, REFIID iid, void** result) {
  return CreateBox(box, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeBoundBlock2d& box, REFIID iid, void** result) {
  return CreateBox(box, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeLine3d& line, REFIID iid, void** result) {
  return CreateIf<CKxLine>(line.isValid(), line, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGePlane& plane, REFIID iid, void** result) {
  return CreateIf<CKxPlane>(plane.isValid(), plane, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeOrientedBox& box, REFIID iid, void** result) {
  return CreateIf<CKxOrientedBox>(box.isValid(), box, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeCylinder& cylinder, REFIID iid, void** result) {
  return CreateIf<CKxCylinder>(cylinder.isValid(), cylinder, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeCone& cone, REFIID iid, void** result) {
  return CreateIf<CKxCone>(cone.isValid(), cone, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeSphere& sphere, REFIID iid, void** result) {
  return CreateIf<CKxSphere>(sphere.isValid(), sphere, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeTorus& torus, REFIID iid, void** result) {
  return CreateIf<CKxTorus>(torus.isValid(), torus, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeEllipCylinder& cylinder, REFIID iid, void** result) {
  return CreateIf<CKxEllipticalCylinder>(cylinder.isValid(), cylinder, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeEllipCone& cone, REFIID iid, void** result) {
  return CreateIf<CKxEllipticalCone>(cone.isValid(), cone, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeNurbSurface& surface, REFIID iid, void** result) {
  return CreateIf<CKxBSplineSurface>(surface.isValid(), surface, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeCurve3d& curve, REFIID iid, void** result) {
  return CreateCurve(curve, iid, result);
}

HRESULT CKxTransientGeometry::Create(const ZmGeCurve2d& curve, REFIID iid, void** result) {
  return CreateCurve(curve, iid, result);
}

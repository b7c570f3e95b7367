/*
 * Presents surfaces to clients as readable values: round ones, elliptical ones and B-splines. The
 * classes derive straight from CKxTransient, which holds the value, so they have no Transform,
 * unlike curves and boxes. Points and axes go out as new transient objects, and sizes as plain
 * numbers. The B-spline surface differs in being indexed: its positions are checked and then
 * shifted to the library's zero-based ones.
 */
#pragma once

#include "apikit/argument_refusal.h"
#include "coordinates.h"
#include "geomlibx/elliptical_surfaces.h"
#include "geomlibx/nurb_surface.h"
#include "geomlibx/surfaces.h"

// Transient surfaces that are round about an axis.

class CKxCylinder final : public CKxTransient<Cylinder, ZmGeCylinder> {
 public:
  using CKxTransient::CKxTransient;

  HRESULT get_BasePoint(Point** point) override { return HandOutPoint(value_.origin(), point); }
  HRESULT get_AxisVector(UnitVector** axis) override {
    return HandOutDirection(value_.axisOfSymmetry(), axis);
  }
  HRESULT get_Radius(double* radius) override { return KxGetValue(value_.radius(), radius); }
};

// The radius belongs to the base, so a client needs it together with the base point, axis and half
// angle to place the cone.
class CKxCone final : public CKxTransient<Cone, ZmGeCone> {
 public:
  using CKxTransient::CKxTransient;

  HRESULT get_BasePoint(Point** point) override { return HandOutPoint(value_.baseCenter(), point); }
  HRESULT get_AxisVector(UnitVector** axis) override {
    return HandOutDirection(value_.axisOfSymmetry(), axis);
  }
  HRESULT get_BaseRadius(double* radius) override {
    return KxGetValue(value_.baseRadius(), radius);
  }
  // The angle is passed on as the library gives it, without the sign and range adjustments made
  // for arc angles.
  HRESULT get_HalfAngle(double* angle) override { return KxGetValue(value_.halfAngle(), angle); }
};

class CKxSphere final : public CKxTransient<Sphere, ZmGeSphere> {
 public:
  using CKxTransient::CKxTransient;

  HRESULT get_CenterPoint(Point** center) override { return HandOutPoint(value_.center(), center); }
  HRESULT get_Radius(double* radius) override { return KxGetValue(value_.radius(), radius); }
};

// The major and minor radii are the library's own and are not reordered or compared here.
class CKxTorus final : public CKxTransient<Torus, ZmGeTorus> {
 public:
  using CKxTransient::CKxTransient;

  HRESULT get_CenterPoint(Point** center) override { return HandOutPoint(value_.center(), center); }
  HRESULT get_AxisVector(UnitVector** axis) override {
    return HandOutDirection(value_.axisOfSymmetry(), axis);
  }
  HRESULT get_MajorRadius(double* radius) override {
    return KxGetValue(value_.majorRadius(), radius);
  }
  HRESULT get_MinorRadius(double* radius) override {
    return KxGetValue(value_.minorRadius(), radius);
  }
};

// Transient surfaces whose sections are ellipses.

class CKxEllipticalCylinder final : public CKxTransient<EllipticalCylinder, ZmGeEllipCylinder> {
 public:
  using CKxTransient::CKxTransient;

  HRESULT get_BasePoint(Point** point) override { return HandOutPoint(value_.origin(), point); }
  HRESULT get_AxisVector(UnitVector** axis) override {
    return HandOutDirection(value_.axisOfSymmetry(), axis);
  }
  // The library's reference axis serves as the direction of the major axis; it fixes how the
  // ellipse is turned about the axis of symmetry.
  HRESULT get_MajorAxisVector(UnitVector** axis) override {
    return HandOutDirection(value_.refAxis(), axis);
  }
  HRESULT get_MajorRadius(double* radius) override {
    return KxGetValue(value_.majorRadius(), radius);
  }
  HRESULT get_MinorRadius(double* radius) override {
    return KxGetValue(value_.minorRadius(), radius);
  }
};

// Both radii are measured at the base, like the base point, so the three must be read together.
// The half angle then tells how the section changes along the axis.
class CKxEllipticalCone final : public CKxTransient<EllipticalCone, ZmGeEllipCone> {
 public:
  using CKxTransient::CKxTransient;

  HRESULT get_BasePoint(Point** point) override { return HandOutPoint(value_.baseOrigin(), point); }
  HRESULT get_AxisVector(UnitVector** axis) override {
    return HandOutDirection(value_.axisOfSymmetry(), axis);
  }
  HRESULT get_MajorAxisVector(UnitVector** axis) override {
    return HandOutDirection(value_.refAxis(), axis);
  }
  HRESULT get_MajorRadius(double* radius) override {
    // Reads the base radius, since the section of a cone has no one size.
    return KxGetValue(value_.baseMajorRadius(), radius);
  }
  HRESULT get_MinorRadius(double* radius) override {
    return KxGetValue(value_.baseMinorRadius(), radius);
  }
  HRESULT get_HalfAngle(double* angle) override { return KxGetValue(value_.halfAngle(), angle); }
};

// A transient B-spline surface. Poles, weights and knots count from 1.
class CKxBSplineSurface final : public CKxTransient<BSplineSurface, ZmGeNurbSurface> {
 public:
  using CKxTransient::CKxTransient;

  // The definition stores degrees, while clients are given orders, which are one higher: degree 3
  // is reported as order 4.
  HRESULT get_OrderU(LONG* order) override { return KxGetValue(Data().degreeU + 1, order); }
  HRESULT get_OrderV(LONG* order) override { return KxGetValue(Data().degreeV + 1, order); }
  HRESULT get_IsRational(VARIANT_BOOL* rational) override {
    return KxGetFlag(value_.isRational(), rational);
  }
  HRESULT get_PoleCountU(LONG* count) override { return KxGetValue(Data().poleCountU, count); }
  HRESULT get_PoleCountV(LONG* count) override { return KxGetValue(Data().poleCountV, count); }
  HRESULT get_KnotCountU(LONG* count) override {
    // The knot count is the size of the array, which is unsigned and may be wider than LONG, hence
    // the explicit cast.
    return KxGetValue(static_cast<LONG>(Data().knotsU.size()), count);
  }
  HRESULT get_KnotCountV(LONG* count) override {
    return KxGetValue(static_cast<LONG>(Data().knotsV.size()), count);
  }
  HRESULT get_Pole(LONG indexU, LONG indexV, Point** pole) override {
    KX_CLEAR_OUT(pole);
    // Both indexes are tested together, so the refusal is a bare E_INVALIDARG that does not say
    // which one was wrong. The knot getters do name theirs.
    KX_REQUIRE(IsPole(indexU, indexV), E_INVALIDARG);
    return HandOutPoint(value_.pole(indexU - 1, indexV - 1), pole);
  }
  HRESULT get_Weight(LONG indexU, LONG indexV, double* weight) override {
    KX_CLEAR_OUT(weight);
    KX_REQUIRE(IsPole(indexU, indexV), E_INVALIDARG);
    // The weight is asked of the surface and not read from the definition data, so there is no
    // separate case for a surface that is not rational, as CKxBSplineCurve has.
    return KxGetValue(value_.weight(indexU - 1, indexV - 1), weight);
  }
  // The two directions have separate knot arrays, which may differ in length, so U and V positions
  // are checked against their own array.
  HRESULT get_KnotU(LONG index, double* knot) override { return Knot(Data().knotsU, index, knot); }
  HRESULT get_KnotV(LONG index, double* knot) override { return Knot(Data().knotsV, index, knot); }

 private:
  // Returns a reference into the definition held by value_, so the getters read it without copying
  // the arrays.
  const ZmGeNurbSurfaceDefinition& Data() const { return value_.getDefinitionData(); }
  // Takes positions as clients count them, from 1. With 4 poles in U and 3 in V, (4, 3) passes and
  // reads pole(3, 2), while (3, 4) and (0, 1) fail. Callers must test this before subtracting 1.
  bool IsPole(LONG indexU, LONG indexV) const {
    return indexU >= 1 && indexU <= Data().poleCountU && indexV >= 1 && indexV <= Data().poleCountV;
  }
  // Serves both directions, and is static because the array passed in is all it needs. An empty
  // array has no valid position, so the check must come before the array is read; with 8 knots,
  // index 8 reads knots[7].
  static HRESULT Knot(const std::vector<double>& knots, LONG index, double* knot) {
    KX_CLEAR_OUT(knot);
    KX_TRY(KxRequirePosition(index, knots.size(), L"index"));
    return KxGetValue(knots[index - 1], knot);
  }
};

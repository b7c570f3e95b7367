#pragma once

#include "curve.h"
#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"

// One class serves a full curve and its arcs, in a sketch and in space. A member that is not marked
// `override` belongs to only some of those interfaces.

// What transient circles, ellipses and their arcs share.
template <int N, class Interface, class Value>
class CKxConic : public CKxCurve<N, Interface, Value> {
 public:
  using CKxConic::CKxCurve::CKxCurve;

  HRESULT get_Center(PointOf<N>** center) override {
    return HandOutPoint(this->value_.center(), center);
  }
  HRESULT get_Normal(UnitVector** normal) {
    return HandOutDirection(this->value_.normal(), normal);
  }
  HRESULT get_SweepAngle(double* sweep) {
    return KxGetValue(Signed(this->value_.sweepAng()), sweep);
  }

 protected:
  // A sketch has no normal to turn over, so there a clockwise angle is negative.
  double Signed(double angle) const {
    return N == 2 && this->value_.isClockWise() ? 0 - angle : angle;
  }
};

// A transient circle or circular arc.
template <int N, class Interface>
class CKxCircular final : public CKxConic<N, Interface, ZmGeCircArc<N>> {
 public:
  using CKxCircular::CKxConic::CKxConic;

  HRESULT get_Radius(double* radius) override { return KxGetValue(this->value_.radius(), radius); }
  HRESULT get_ReferenceVector(UnitVector** reference) {
    return HandOutDirection(this->value_.refVec(), reference);
  }
  HRESULT get_StartAngle(double* start) {
    const double reference = N == 2 ? this->value_.refVec().angle() : 0;
    return KxGetValue(ZmGeNormalizeAngle(reference + this->Signed(this->value_.startAng())), start);
  }
};

// A transient ellipse or elliptical arc.
template <int N, class Interface>
class CKxElliptical final : public CKxConic<N, Interface, ZmGeEllipArc<N>> {
 public:
  using CKxElliptical::CKxConic::CKxConic;

  HRESULT get_MajorAxis(UnitVectorOf<N>** axis) override {
    return HandOutDirection(this->value_.majorAxis(), axis);
  }
  HRESULT get_MajorRadius(double* radius) override {
    return KxGetValue(this->value_.majorRadius(), radius);
  }
  HRESULT get_MinorRadius(double* radius) override {
    return KxGetValue(this->value_.minorRadius(), radius);
  }
  HRESULT get_StartAngle(double* start) {
    return KxGetValue(ZmGeNormalizeAngle(this->Signed(this->value_.startAng())), start);
  }
};

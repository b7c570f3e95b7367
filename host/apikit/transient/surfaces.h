#pragma once

#include "coordinates.h"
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
  HRESULT get_HalfAngle(double* angle) override { return KxGetValue(value_.halfAngle(), angle); }
};

class CKxSphere final : public CKxTransient<Sphere, ZmGeSphere> {
 public:
  using CKxTransient::CKxTransient;

  HRESULT get_CenterPoint(Point** center) override { return HandOutPoint(value_.center(), center); }
  HRESULT get_Radius(double* radius) override { return KxGetValue(value_.radius(), radius); }
};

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

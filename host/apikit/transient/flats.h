/*
 * Describes an unbounded line and a plane, each by a root point and a unit direction. Both derive
 * straight from CKxTransient, so unlike curves they offer no Transform.
 */
#pragma once

#include "coordinates.h"
#include "geomlib/plane.h"

// A transient line without ends.
class CKxLine final : public CKxTransient<Line, ZmGeLine3d> {
 public:
  using CKxTransient::CKxTransient;

  HRESULT get_RootPoint(Point** root) override { return HandOutPoint(value_.pointOnLine(), root); }
  HRESULT get_Direction(UnitVector** direction) override {
    return HandOutDirection(value_.direction(), direction);
  }
};

// A transient plane.
class CKxPlane final : public CKxTransient<Plane, ZmGePlane> {
 public:
  using CKxTransient::CKxTransient;

  // The root is whichever point on the plane the geometry library reports.
  HRESULT get_RootPoint(Point** root) override { return HandOutPoint(value_.pointOnPlane(), root); }
  HRESULT get_Normal(UnitVector** normal) override {
    return HandOutDirection(value_.normal(), normal);
  }
};

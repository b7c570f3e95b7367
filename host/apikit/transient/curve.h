/*
 * Gives curves their shared answers: end points, length, and a 3D curve for the library to work
 * on. CKxLineSegment adds the middle and direction; conics and B-splines build on the same base.
 */
#pragma once

#include "entity.h"
#include "geomlib/line_seg.h"
#include "geomlib/projection.h"

// What every transient curve answers.
template <int N, class Interface, class Value>
class CKxCurve : public CKxTransientEntity<N, Interface, Value> {
 public:
  using CKxCurve::CKxTransientEntity::CKxTransientEntity;

  HRESULT get_StartPoint(PointOf<N>** start) override {
    return HandOutPoint(this->value_.startPoint(), start);
  }
  HRESULT get_EndPoint(PointOf<N>** end) override {
    return HandOutPoint(this->value_.endPoint(), end);
  }
  HRESULT get_Length(double* length) override { return KxGetValue(this->value_.length(), length); }

  std::unique_ptr<ZmGeCurve3d> GetGeometryEntity() const override {
    if constexpr (N == 2) {
      // The library works with 3D curves here, so a sketch curve is lifted into space first.
      return ZmGeLift(this->value_);
    } else {
      // The caller owns the clone, so changing it leaves the held value alone.
      return this->value_.clone();
    }
  }
};

// A transient straight curve.
template <int N>
class CKxLineSegment final
    : public CKxCurve<N, ByDimension<N, LineSegment2d, LineSegment>, ZmGeLineSeg<N>> {
 public:
  using CKxLineSegment::CKxCurve::CKxCurve;

  HRESULT get_MidPoint(PointOf<N>** middle) override {
    return HandOutPoint(this->value_.midPoint(), middle);
  }
  HRESULT get_Direction(UnitVectorOf<N>** direction) override {
    return HandOutDirection(this->value_.direction(), direction);
  }
};

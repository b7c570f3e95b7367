#pragma once

#include "geomlib/point.h"
#include "transient_object.h"

// A transient point or vector, whose coordinates clients can read.
template <class Interface, class Value, class... Others>
class CKxCoordinates : public CKxTransient<Interface, Value, Others...> {
 public:
  using CKxCoordinates::CKxTransient::CKxTransient;

  HRESULT get_X(double* x) override { return KxGetValue(this->value_.x, x); }
  HRESULT get_Y(double* y) override { return KxGetValue(this->value_.y, y); }
  // Overrides in space; in a sketch nothing calls it.
  HRESULT get_Z(double* z) { return KxGetValue(this->value_.z, z); }
};

template <int N>
using CKxPoint = CKxCoordinates<PointOf<N>, ZmGePoint<N>>;

// A transient vector. Any but a zero one will do where a direction is wanted.
template <int N, class Interface = VectorOf<N>>
class CKxVector final : public CKxCoordinates<Interface, ZmGeVector<N>, IKxDirection<N>> {
 public:
  using CKxVector::CKxCoordinates::CKxCoordinates;

  HRESULT get_Length(double* length) override { return KxGetValue(this->value_.length(), length); }
  ZmGeVector<N> GetDirection() const override { return this->value_.normalized(); }
};

template <int N>
using CKxUnitVector = CKxVector<N, UnitVectorOf<N>>;

template <int N>
HRESULT HandOutPoint(const ZmGePoint<N>& point, PointOf<N>** result) {
  return KxCreate<CKxPoint<N>>(result, point);
}

template <int N>
HRESULT HandOutDirection(const ZmGeVector<N>& unit, UnitVectorOf<N>** result) {
  return KxCreate<CKxUnitVector<N>>(result, unit);
}

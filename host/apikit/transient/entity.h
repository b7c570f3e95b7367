#pragma once

#include "coordinates.h"
#include "geomlib/matrix.h"

// A transient box or curve, which the library can move.
template <int N, class Interface, class Value>
class CKxTransientEntity : public CKxTransient<Interface, Value, IKxGeometryEntity> {
 public:
  using CKxTransientEntity::CKxTransient::CKxTransient;

  void Transform(const ZmGeMatrix3d& matrix) override {
    if constexpr (N == 2) {
      this->value_.transformBy(ZmGeFlatten(matrix));
    } else {
      this->value_.transformBy(matrix);
    }
  }
};

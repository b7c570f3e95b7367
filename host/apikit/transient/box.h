#pragma once

#include "entity.h"
#include "geomlib/curve.h"

// A transient box along the axes.
template <int N>
class CKxBox final : public CKxTransientEntity<N, ByDimension<N, Box2d, Box>, ZmGeBoundBlock<N>> {
 public:
  using CKxBox::CKxTransientEntity::CKxTransientEntity;

  HRESULT get_MinPoint(PointOf<N>** corner) override {
    return HandOutPoint(this->value_.minPoint, corner);
  }
  HRESULT get_MaxPoint(PointOf<N>** corner) override {
    return HandOutPoint(this->value_.maxPoint, corner);
  }

  std::unique_ptr<ZmGeCurve3d> GetGeometryEntity() const override { return nullptr; }
};

/*
 * Hands out boxes as corner points and edge vectors. The axis-aligned template derives from
 * CKxTransientEntity, so the library can transform it; the oriented box derives straight from
 * CKxTransient and has no Transform.
 */
#pragma once

#include "coordinates.h"
#include "entity.h"
#include "geomlib/curve.h"
#include "geomlib/oriented_box.h"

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

  // A box has no single curve to offer, so callers must be ready for null here, unlike with
  // CKxCurve.
  std::unique_ptr<ZmGeCurve3d> GetGeometryEntity() const override { return nullptr; }
};

// A transient box whose edges need not lie along the axes.
class CKxOrientedBox final : public CKxTransient<OrientedBox, ZmGeOrientedBox> {
 public:
  using CKxTransient::CKxTransient;

  HRESULT get_CornerPoint(Point** corner) override { return HandOutPoint(value_.corner, corner); }
  HRESULT get_DirectionOne(Vector** edge) override { return HandOutEdge(0, edge); }
  HRESULT get_DirectionTwo(Vector** edge) override { return HandOutEdge(1, edge); }
  HRESULT get_DirectionThree(Vector** edge) override { return HandOutEdge(2, edge); }

 private:
  HRESULT HandOutEdge(int index, Vector** edge) const {
    // The index is 0 to 2, fixed by the three getters. The edge goes out as a plain vector, not a
    // unit vector, so its length is not normalized away.
    return KxCreate<CKxVector<3>>(edge, value_.edges[index]);
  }
};

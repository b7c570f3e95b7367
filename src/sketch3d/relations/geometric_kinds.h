#pragma once

#include "idl/sketch3d/constraints/geometric_serve.h"
#include "idl/sketch3d/lines.h"
#include "sketch3d/relations/constraint.h"

// A line held parallel to another line, a work axis or a work plane.
class CKxParallelConstraint3D final
    : public CKxSketchConstraint3D<ParallelConstraint3D, ParallelConstraint3DProxy,
                                   kParallelConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_Entity1(IDispatch** result) override { return GetConstrainedEntity(0, result); }
  HRESULT get_Entity2(IDispatch** result) override { return GetConstrainedEntity(1, result); }
};

// A line held parallel to an axis of the part's origin.
template <class Plain, class Proxy, LONG kPlainType>
class CKxAxisParallelConstraint3D final : public CKxSketchConstraint3D<Plain, Proxy, kPlainType> {
 public:
  using CKxAxisParallelConstraint3D::CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_Entity(SketchLine3D** result) override {
    return this->GetHeldEntity(true, KX_IID_AND_OUT(result));
  }
};

// An entity held parallel to a plane of the part's origin.
template <class Plain, class Proxy, LONG kPlainType>
class CKxPlaneParallelConstraint3D final : public CKxSketchConstraint3D<Plain, Proxy, kPlainType> {
 public:
  using CKxPlaneParallelConstraint3D::CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_Entity(SketchEntity3D** result) override {
    return this->GetHeldEntity(false, KX_IID_AND_OUT(result));
  }
};

using CKxParallelToXAxisConstraint3D =
    CKxAxisParallelConstraint3D<ParallelToXAxisConstraint3D, ParallelToXAxisConstraint3DProxy,
                                kParallelToXAxisConstraint3DObject>;
using CKxParallelToYAxisConstraint3D =
    CKxAxisParallelConstraint3D<ParallelToYAxisConstraint3D, ParallelToYAxisConstraint3DProxy,
                                kParallelToYAxisConstraint3DObject>;
using CKxParallelToZAxisConstraint3D =
    CKxAxisParallelConstraint3D<ParallelToZAxisConstraint3D, ParallelToZAxisConstraint3DProxy,
                                kParallelToZAxisConstraint3DObject>;
using CKxParallelToXYPlaneConstraint3D =
    CKxPlaneParallelConstraint3D<ParallelToXYPlaneConstraint3D, ParallelToXYPlaneConstraint3DProxy,
                                 kParallelToXYPlaneConstraint3DObject>;
using CKxParallelToYZPlaneConstraint3D =
    CKxPlaneParallelConstraint3D<ParallelToYZPlaneConstraint3D, ParallelToYZPlaneConstraint3DProxy,
                                 kParallelToYZPlaneConstraint3DObject>;
using CKxParallelToXZPlaneConstraint3D =
    CKxPlaneParallelConstraint3D<ParallelToXZPlaneConstraint3D, ParallelToXZPlaneConstraint3DProxy,
                                 kParallelToXZPlaneConstraint3DObject>;

#pragma once

#include "apikit/early_return.h"
#include "apikit/get_value.h"
#include "core/transient.h"
#include "idl/geometry.h"
#include "sketch3d/entities/geometry.h"
#include "sketch3d/entities/spline_kinds.h"

// What the kinds of spline of a 3D sketch share: their B-spline shape, seen through an occurrence
// where the entity stands in one, its length and whether it closes.
template <class Plain, class Proxy, LONG kPlainType>
class KxSplineGeometry3D : public CKxSketchGeometry3D<Plain, Proxy, kPlainType> {
 public:
  using CKxSketchGeometry3D<Plain, Proxy, kPlainType>::CKxSketchGeometry3D;

  HRESULT get_Geometry(BSplineCurve3d** result) override {
    KX_CLEAR_OUT(result);
    ZmGeNurbCurve3d shape;
    KX_TRY(GetShape(shape));
    KX_TRY(this->ToContext(shape));
    return KxMakeTransient(this->Factory(), shape, result);
  }

  HRESULT get_Length(double* value) override {
    KX_CLEAR_OUT(value);
    const RDxCurve3* curve = nullptr;
    KX_TRY(GetSplineCurve(curve));
    return curve->GetSplineLength(*value);
  }

  HRESULT get_Closed(VARIANT_BOOL* value) override {
    KX_CLEAR_OUT(value);
    const RDxCurve3* curve = nullptr;
    KX_TRY(GetSplineCurve(curve));
    return KxGetFlag(!curve->IsOpen(), value);
  }

 protected:
  // E_FAIL for geometry that is neither a spline through fit points nor a reference spline.
  HRESULT GetSplineCurve(const RDxCurve3*& curve) const {
    KX_TRY(this->GetGeometryAs(curve));
    KX_REQUIRE(KxIsSplineCurve3D(*curve), E_FAIL);
    return this->RefuseOldShape(*curve);
  }

 private:
  HRESULT GetShape(ZmGeNurbCurve3d& shape) const {
    const RDxCurve3* curve = nullptr;
    KX_TRY(GetSplineCurve(curve));
    return KxGetSplineShape3D(*curve, shape);
  }
};

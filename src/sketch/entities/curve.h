#pragma once

#include <functional>

#include "idl/sketch/points.h"
#include "sketch/entities/geometry.h"

// An entity that is a conic or a spline. `Shape` and `Shape3d` are the interfaces of its transient
// geometry. As in KxAutomation, the interface picks the members that it declares.
template <class Plain, class Proxy, LONG kType, class Shape, class Shape3d>
class CKxSketchCurve : public CKxSketchGeometry<Plain, Proxy, kType> {
 public:
  using CKxSketchCurve::CKxSketchGeometry::CKxSketchGeometry;

  HRESULT get_Geometry(Shape** result) override { return this->MakeGeometry(result); }
  HRESULT get_Geometry3d(Shape3d** result) override { return this->MakeGeometry3d(result); }

  HRESULT get_CenterSketchPoint(SketchPoint** result) {
    return this->template GetRelative<RDxICurve2>(&RDxICurve2::GetCenterSOG, result);
  }

  HRESULT get_Closed(VARIANT_BOOL* value) {
    KX_REQUIRE(value, E_INVALIDARG);
    RDxICurve2 curve;
    KX_TRY(this->GetView(curve));
    return KxGetFlag(!curve.IsBounded(), value);
  }

 protected:
  // The body of a getter whose number `measure` takes from a view of the curve.
  template <class View, class Measure>
  HRESULT GetMeasure(Measure measure, double* value) const {
    KX_REQUIRE(value, E_INVALIDARG);
    View view;
    KX_TRY(this->GetView(view));
    return KxGetValue(std::invoke(measure, view), value);
  }
};

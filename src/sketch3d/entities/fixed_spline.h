#pragma once

#include "idl/sketch3d/splines_serve.h"
#include "sketch3d/entities/spline_geometry.h"
#include "sketch3dsvc/entity_operations.h"

// Reads where a client sends one end of a fixed spline: nothing, a work point, a point of a 2D
// or a 3D sketch, or a vertex. E_INVALIDARG for anything else, transient points too.
HRESULT KxGetSplinePointReference(const VARIANT& value, std::wstring_view argument,
                                  KxSketch3dPointInput& reference);

// A spline of a 3D sketch whose shape is given outright: one through its two ends by the fixed
// method, or a reference spline that is tied to nothing.
class CKxSketchFixedSpline3D final
    : public KxSplineGeometry3D<SketchFixedSpline3D, SketchFixedSpline3DProxy,
                                kSketchFixedSpline3DObject> {
 public:
  using KxSplineGeometry3D::KxSplineGeometry3D;

  static constexpr KxItemRules kItemRules = {};
  static bool Lists(const RDxGeometry3& geometry);

  HRESULT put_Geometry(BSplineCurve3d* value) override;
  HRESULT SetGeometry(BSplineCurve3d* curve, VARIANT firstPoint, VARIANT secondPoint) override;
  HRESULT ConvertToSpline(SketchSpline3D** result) override;
  HRESULT LinkTo(IUnknown* object) override;
  HRESULT get_IsUnlinkedReference(VARIANT_BOOL* value) override;
};

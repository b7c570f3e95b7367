#pragma once

#include "idl/sketch3d/ellipses_serve.h"
#include "sketch3d/entities/elliptical.h"

// A full ellipse of a 3D sketch.
class CKxSketchEllipse3D final
    : public KxEllipticalGeometry3D<SketchEllipse3D, SketchEllipse3DProxy, kSketchEllipse3DObject> {
 public:
  using KxEllipticalGeometry3D::KxEllipticalGeometry3D;

  static constexpr KxItemRules kItemRules = {};
  static constexpr bool kListedByOwnFields = true;
  static bool Lists(const RDxGeometry3& geometry) { return IsElliptical(geometry, false); }

  HRESULT get_Geometry(Ellipse3d** result) override { return GetGeometryOut(result); }
  // A value that holds no ellipse is E_FAIL, as clients of ellipses have always been told.
  HRESULT put_Geometry(Ellipse3d* value) override { return SetGeometryIn(value, E_FAIL); }
  HRESULT get_Area(double* value) override;
};

// An open piece of an ellipse of a 3D sketch, between two of its points.
class CKxSketchEllipticalArc3D final
    : public KxEllipticalGeometry3D<SketchEllipticalArc3D, SketchEllipticalArc3DProxy,
                                    kSketchEllipticalArc3DObject> {
 public:
  using KxEllipticalGeometry3D::KxEllipticalGeometry3D;

  static constexpr KxItemRules kItemRules = {};
  static constexpr bool kListedByOwnFields = true;
  static bool Lists(const RDxGeometry3& geometry) { return IsElliptical(geometry, true); }

  HRESULT get_Geometry(EllipticalArc3d** result) override { return GetGeometryOut(result); }
  HRESULT put_Geometry(EllipticalArc3d* value) override {
    return SetGeometryIn(value, E_INVALIDARG);
  }
  HRESULT get_StartAngle(double* value) override;
  HRESULT get_SweepAngle(double* value) override;
};

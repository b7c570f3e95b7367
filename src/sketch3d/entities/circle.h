#pragma once

#include "idl/sketch3d/circles_serve.h"
#include "sketch3d/entities/geometry.h"

// A full circle of a 3D sketch.
class CKxSketchCircle3D final
    : public CKxSketchGeometry3D<SketchCircle3D, SketchCircle3DProxy, kSketchCircle3DObject> {
 public:
  using CKxSketchGeometry3D::CKxSketchGeometry3D;

  static constexpr KxItemRules kItemRules = {};
  static bool Lists(const RDxGeometry3& geometry);

  HRESULT get_Center(Point** result) override;
  HRESULT get_Geometry(Circle3d** result) override;
  HRESULT put_Geometry(Circle3d* value) override;
  HRESULT get_Area(double* value) override;
  HRESULT get_Length(double* value) override;
  HRESULT get_Radius(double* value) override;

 private:
  HRESULT GetShape(ZmGeCircArc3d& shape) const;
};

#pragma once

#include "idl/sketch3d/arcs_serve.h"
#include "sketch3d/entities/geometry.h"

// A circular arc of a 3D sketch, between two of its points.
class CKxSketchArc3D final
    : public CKxSketchGeometry3D<SketchArc3D, SketchArc3DProxy, kSketchArc3DObject> {
 public:
  using CKxSketchGeometry3D::CKxSketchGeometry3D;

  static constexpr KxItemRules kItemRules = {};
  static bool Lists(const RDxGeometry3& geometry);

  HRESULT get_Center(Point** result) override;
  HRESULT get_Geometry(Arc3d** result) override;
  HRESULT put_Geometry(Arc3d* value) override;
  HRESULT get_Length(double* value) override;
  HRESULT get_Radius(double* value) override;
  HRESULT get_StartAngle(double* value) override;
  HRESULT get_SweepAngle(double* value) override;

 private:
  HRESULT GetShape(ZmGeCircArc3d& shape) const;
};

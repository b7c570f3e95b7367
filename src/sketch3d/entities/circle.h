#pragma once

#include "dsgmodel/sketch3d/circle3.h"
#include "idl/sketch3d/circles_serve.h"
#include "sketch3d/entities/circular.h"

// A full circle of a 3D sketch.
class CKxSketchCircle3D final
    : public KxCircularGeometry3D<SketchCircle3D, SketchCircle3DProxy, kSketchCircle3DObject,
                                  RDxSketchCircle3> {
 public:
  using KxCircularGeometry3D::KxCircularGeometry3D;

  static constexpr KxItemRules kItemRules = {};
  // Its kind alone says whether it is one.
  static constexpr bool kListedByOwnFields = true;
  static bool Lists(const RDxGeometry3& geometry);

  HRESULT get_Geometry(Circle3d** result) override { return GetGeometryOut(result); }
  HRESULT put_Geometry(Circle3d* value) override;
  HRESULT get_Area(double* value) override;
};

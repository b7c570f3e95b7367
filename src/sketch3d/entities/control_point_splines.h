#pragma once

#include "sketch3d/entities/collection.h"
#include "sketch3d/entities/control_point_spline.h"

// The splines of a 3D sketch that control polygons shape.
class CKxSketchControlPointSplines3D final
    : public KxSketch3dEntityCollection<SketchControlPointSplines3D, CKxSketchControlPointSpline3D,
                                        kSketchControlPointSplines3DObject> {
 public:
  using KxSketch3dEntityCollection::KxSketch3dEntityCollection;

  HRESULT Add(IUnknown* controlPoints, SketchControlPointSpline3D** result) override;
};

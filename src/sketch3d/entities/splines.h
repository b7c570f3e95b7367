#pragma once

#include "sketch3d/entities/collection.h"
#include "sketch3d/entities/spline.h"

// The splines of a 3D sketch that fit points or other geometry give; fixed, control-point and
// equation-driven ones have collections of their own.
class CKxSketchSplines3D final
    : public KxSketch3dEntityCollection<SketchSplines3D, CKxSketchSpline3D,
                                        kSketchSplines3DObject> {
 public:
  using KxSketch3dEntityCollection::KxSketch3dEntityCollection;

  HRESULT Add(IUnknown* fitPoints, FitMethodEnum fitMethod, SketchSpline3D** result) override;
};

#pragma once

#include "sketch3d/entities/circle.h"
#include "sketch3d/entities/collection.h"

// The full circles of a 3D sketch.
class CKxSketchCircles3D final
    : public KxSketch3dEntityCollection<SketchCircles3D, CKxSketchCircle3D,
                                        kSketchCircles3DObject> {
 public:
  using KxSketch3dEntityCollection::KxSketch3dEntityCollection;

  HRESULT AddByCenterRadius(IUnknown* center, IUnknown* normal, double radius,
                            SketchCircle3D** result) override;
  HRESULT AddByThreePoints(IUnknown* point1, IUnknown* point2, IUnknown* point3,
                           SketchCircle3D** result) override;

 private:
  template <class Operation>
  HRESULT AddCircle(const Operation& operation, SketchCircle3D** result);
};

#pragma once

#include "sketch3d/entities/collection.h"
#include "sketch3d/entities/point.h"

// The points of a 3D sketch, the ends of its curves among them.
class CKxSketchPoints3D final
    : public KxSketch3dEntityCollection<SketchPoints3D, CKxSketchPoint3D, kSketchPoints3DObject> {
 public:
  using KxSketch3dEntityCollection::KxSketch3dEntityCollection;

  HRESULT Add(IUnknown* point, VARIANT_BOOL flag, SketchPoint3D** result) override;

 protected:
  // The tips of spline handles are points of the sketch too, but not among its points.
  HRESULT ListItems(Entries& points) override;
};

#pragma once

#include "sketch3d/entities/collection.h"
#include "sketch3d/entities/line.h"

// The straight lines of a 3D sketch.
class CKxSketchLines3D final
    : public KxSketch3dEntityCollection<SketchLines3D, CKxSketchLine3D, kSketchLines3DObject> {
 public:
  using KxSketch3dEntityCollection::KxSketch3dEntityCollection;

  HRESULT AddByTwoPoints(IUnknown* startPoint, IUnknown* endPoint, VARIANT_BOOL optionFlag,
                         VARIANT optionValue, SketchLine3D** result) override;
};

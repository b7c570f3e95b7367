#pragma once

#include "sketch/entities/collection.h"
#include "sketch/splines/offset_spline.h"

// The offset splines of a sketch, which only the sketch's offset members make.
class CKxSketchOffsetSplines final
    : public KxEntityCollection<SketchOffsetSplines, CKxSketchOffsetSpline,
                                kSketchOffsetSplinesObject> {
 public:
  using KxEntityCollection::KxEntityCollection;
};

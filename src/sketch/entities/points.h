#pragma once

#include "sketch/entities/collection.h"
#include "sketch/entities/point.h"

// The points of a sketch, but for the tips of spline handles.
class CKxSketchPoints final
    : public KxEntityCollection<SketchPoints, CKxSketchPoint, kSketchPointsObject> {
 public:
  using KxEntityCollection::KxEntityCollection;

  HRESULT Add(Point2d* position, VARIANT_BOOL holeCenter, SketchPoint** result) override;

 private:
  HRESULT ListItems(RDxSketchOccGeoms& members) override;
};

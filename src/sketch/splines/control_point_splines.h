#pragma once

#include "sketch/entities/collection.h"
#include "sketch/splines/control_point_spline.h"

// The control-point splines of a sketch, those inside its blocks among them.
class CKxSketchControlPointSplines final
    : public KxEntityCollection<SketchControlPointSplines, CKxSketchControlPointSpline,
                                kSketchControlPointSplinesObject> {
 public:
  using KxEntityCollection::KxEntityCollection;

  HRESULT Add(IDispatch* points, SketchControlPointSpline** result) override;
};

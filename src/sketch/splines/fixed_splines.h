/*
 * Declares the collection of a sketch's fixed splines, which takes its item handling from the
 * shared base and adds creation from a curve.
 */
#pragma once

#include "sketch/entities/collection.h"
#include "sketch/splines/fixed_spline.h"

// The fixed splines of a sketch.
class CKxSketchFixedSplines final
    : public KxEntityCollection<SketchFixedSplines, CKxSketchFixedSpline,
                                kSketchFixedSplinesObject> {
 public:
  using KxEntityCollection::KxEntityCollection;

  HRESULT Add(IDispatch* curve, VARIANT startPoint, VARIANT endPoint,
              SketchFixedSpline** result) override;
};

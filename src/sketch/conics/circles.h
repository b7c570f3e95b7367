/*
 * Declares the collection of a sketch's circles and its two ways of adding one, with
 * CKxSketchCircle as the class of its items.
 */
#pragma once

#include "sketch/conics/circle.h"
#include "sketch/entities/collection.h"

// The circles of a sketch.
class CKxSketchCircles final
    : public KxEntityCollection<SketchCircles, CKxSketchCircle, kSketchCirclesObject> {
 public:
  using KxEntityCollection::KxEntityCollection;

  HRESULT AddByCenterRadius(IDispatch* center, double radius, SketchCircle** result) override;
  HRESULT AddByThreePoints(IDispatch* first, IDispatch* second, IDispatch* third,
                           SketchCircle** result) override;
};

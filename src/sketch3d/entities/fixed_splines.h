/*
 * Declares the collection object for a sketch's fixed splines: construction comes from the shared
 * collection base, and the class adds two ways to create an item, from a curve or from an edge
 * object.
 */
#pragma once

#include "sketch3d/entities/collection.h"
#include "sketch3d/entities/fixed_spline.h"

// The splines of a 3D sketch whose shape is given outright.
class CKxSketchFixedSplines3D final
    : public KxSketch3dEntityCollection<SketchFixedSplines3D, CKxSketchFixedSpline3D,
                                        kSketchFixedSplines3DObject> {
 public:
  using KxSketch3dEntityCollection::KxSketch3dEntityCollection;

  HRESULT Add(BSplineCurve3d* curve, VARIANT firstPoint, VARIANT secondPoint,
              SketchFixedSpline3D** result) override;
  HRESULT AddFromTransientEdge(IUnknown* edge, SketchFixedSpline3D** result) override;
};

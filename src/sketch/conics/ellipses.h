/*
 * Declares the collections of full ellipses and of elliptical arcs, which differ in their item
 * class and in the angles an arc needs.
 */
#pragma once

#include "sketch/conics/ellipse.h"
#include "sketch/conics/elliptical_arc.h"
#include "sketch/entities/collection.h"

// The full ellipses of a sketch.
class CKxSketchEllipses final
    : public KxEntityCollection<SketchEllipses, CKxSketchEllipse, kSketchEllipsesObject> {
 public:
  using KxEntityCollection::KxEntityCollection;

  // The vector gives only the direction of the major axis; its length comes from majorRadius.
  HRESULT Add(IDispatch* center, IDispatch* majorAxis, double majorRadius, double minorRadius,
              SketchEllipse** result) override;
};

// The elliptical arcs of a sketch.
class CKxSketchEllipticalArcs final
    : public KxEntityCollection<SketchEllipticalArcs, CKxSketchEllipticalArc,
                                kSketchEllipticalArcsObject> {
 public:
  using KxEntityCollection::KxEntityCollection;

  // A negative sweep is accepted, but the new arc runs counter-clockwise.
  HRESULT Add(IDispatch* center, IDispatch* majorAxis, double majorRadius, double minorRadius,
              double startAngle, double sweepAngle, SketchEllipticalArc** result) override;
};

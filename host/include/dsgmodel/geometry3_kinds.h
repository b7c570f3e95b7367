#pragma once

#include "dsgmodel/geometry3.h"
#include "platform/export.h"

// Kinds of geometry that the API tells apart. As helpers they hold no value: their B-rep id has it.

// A circle or an arc in space.
class KX_HOST_API RDxCircle3 : public RDxCurve3 {
  RSE_OBJECT(RDxCircle3, RDxCurve3);
};

// An ellipse in space, or a piece of one.
class KX_HOST_API RDxEllipse3 : public RDxCurve3 {
  RSE_OBJECT(RDxEllipse3, RDxCurve3);
};

// A spline in space that is taken from elsewhere.
class KX_HOST_API RDxRefSpline3 : public RDxCurve3 {
  RSE_OBJECT(RDxRefSpline3, RDxCurve3);

  // True for a spline whose shape equations give.
  virtual bool IsEquationDrivenCurve() const { return false; }
  // The relation that computes the shape from other geometry; null for a spline tied to nothing.
  virtual RDxNode* GetSplineConstraint() const { return nullptr; }
};

// A cone or a cylinder.
class KX_HOST_API RDxGenCone : public RDxSurface {
  RSE_OBJECT(RDxGenCone, RDxSurface);
};

// A torus.
class KX_HOST_API RDxTorus : public RDxSurface {
  RSE_OBJECT(RDxTorus, RDxSurface);
};

// A free-form surface.
class KX_HOST_API RDxNurbSurface : public RDxSurface {
  RSE_OBJECT(RDxNurbSurface, RDxSurface);
};

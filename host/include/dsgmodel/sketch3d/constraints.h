#pragma once

#include "paramcore/constraint.h"

// Rounds the corner between two lines in space.
class KX_HOST_API RDxBendConstraint : public RDxConstraint {
  RSE_OBJECT(RDxBendConstraint, RDxConstraint);
};

// Leads a spline in space through its points.
class KX_HOST_API RDxFittedSpline3dConstraint : public RDxConstraint {
  RSE_OBJECT(RDxFittedSpline3dConstraint, RDxConstraint);
};

// Makes the curves along which two surfaces meet.
class KX_HOST_API RDxIntersectionCurve : public RDxConstraint {
  RSE_OBJECT(RDxIntersectionCurve, RDxConstraint);
};

// Makes the outline of a body as it is seen from one direction.
class KX_HOST_API RDxSilhouette3DCurves : public RDxConstraint {
  RSE_OBJECT(RDxSilhouette3DCurves, RDxConstraint);
};

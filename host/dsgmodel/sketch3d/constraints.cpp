#include "dsgmodel/sketch3d/constraints.h"

RSE_DEFINE_OBJECT(RDxBendConstraint);
RSE_DEFINE_OBJECT(RDxFittedSpline3dConstraint);
RSE_DEFINE_OBJECT(RDxIntersectionCurve);
RSE_DEFINE_OBJECT(RDxSilhouette3DCurves);

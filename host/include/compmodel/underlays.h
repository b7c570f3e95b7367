#pragma once

#include "paramcore/constraint.h"

// A drawing that is laid under a model.
class KX_HOST_API RDxDwgUnderlayGenerator : public RDxConstraint {
  RSE_OBJECT(RDxDwgUnderlayGenerator, RDxConstraint);
};

// A cloud of scanned points.
class KX_HOST_API RDxPointCloudHolder : public RDxConstraint {
  RSE_OBJECT(RDxPointCloudHolder, RDxConstraint);
};

// A mesh that was brought into a part.
class KX_HOST_API RDxMeshFeature : public RDxConstraint {
  RSE_OBJECT(RDxMeshFeature, RDxConstraint);
};

// The meshes that came from one file.
class KX_HOST_API RDxMeshFolder : public RDxConstraint {
  RSE_OBJECT(RDxMeshFolder, RDxConstraint);
};

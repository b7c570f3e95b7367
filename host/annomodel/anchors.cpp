#include "annomodel/anchors.h"

#include "dsgmodel/brep_id.h"
#include "dsgmodel/geometry.h"

RSE_DEFINE_OBJECT(DUx3daAnchorPoint);
RSE_DEFINE_OBJECT(DUx3DAParametricPointConstraint);
RSE_DEFINE_OBJECT(DUx3DAStartPointConstraint);
RSE_DEFINE_OBJECT(DUx3DAEndPointConstraint);
RSE_DEFINE_OBJECT(DUx3DAArcCenterPointConstraint);
RSE_DEFINE_OBJECT(DUx3DASurfacePointConstraint);

RDxNodes DUx3daAnchorGeometryOf(const DUx3daAnchorPoint& anchor) {
  RDxNodes geometry;
  for (RDxNode* node : anchor.Dependencies()) {
    if (KxIsA<RDxBrepId, RDxGeometry>(node)) {
      geometry.push_back(node);
    }
  }
  return geometry;
}

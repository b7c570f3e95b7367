#include "dsgmodel/sketch3d/references.h"

#include "idl/sketch3d/constraints/codes.h"

RSE_DEFINE_OBJECT(RDxCoincident3);
RSE_DEFINE_OBJECT(RDxOnFace3);
RSE_DEFINE_OBJECT(RDxReferenceEdgeId3);
RSE_DEFINE_OBJECT(RDxReferenceSketchGeomId3);

LONG RDxCoincident3::GetTypeCode() const {
  return kCoincidentConstraint3DObject;
}

LONG RDxOnFace3::GetTypeCode() const {
  return kOnFaceConstraint3DObject;
}

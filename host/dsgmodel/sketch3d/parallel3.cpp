#include "dsgmodel/sketch3d/parallel3.h"

#include "idl/sketch3d/constraints/codes.h"

RSE_DEFINE_OBJECT(RDxParallel3);

LONG RDxParallel3::GetTypeCode() const {
  switch (kind_) {
    case RDxParallelKind3::kXAxis:
      return kParallelToXAxisConstraint3DObject;
    case RDxParallelKind3::kYAxis:
      return kParallelToYAxisConstraint3DObject;
    case RDxParallelKind3::kZAxis:
      return kParallelToZAxisConstraint3DObject;
    case RDxParallelKind3::kXYPlane:
      return kParallelToXYPlaneConstraint3DObject;
    case RDxParallelKind3::kYZPlane:
      return kParallelToYZPlaneConstraint3DObject;
    case RDxParallelKind3::kXZPlane:
      return kParallelToXZPlaneConstraint3DObject;
    case RDxParallelKind3::kBetweenEntities:
      break;
  }
  return kParallelConstraint3DObject;
}

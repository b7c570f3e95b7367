#include "annomodel/planes.h"

#include "idl/annotations/codes.h"

RSE_DEFINE_OBJECT(DUx3daOrientedPlaneConstraint);
RSE_DEFINE_OBJECT(DUx3daView);

LONG DUx3daOrientedPlaneConstraint::GetTypeCode() const {
  return kAnnotationPlaneObject;
}

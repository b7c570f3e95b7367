#pragma once

#include "dsgmodel/work/constraint_group.h"
#include "platform/export.h"

// How a parallel constraint in space is held: to another entity, or to an axis or a plane of the
// part's origin.
enum class RDxParallelKind3 : LONG {
  kBetweenEntities = 1,
  kXAxis = 2,
  kYAxis = 3,
  kZAxis = 4,
  kXYPlane = 5,
  kYZPlane = 6,
  kXZPlane = 7,
};

// Holds a line of a 3D sketch parallel to other geometry. Its geometries are the entity and what
// it is held to, in that order.
class KX_HOST_API RDxParallel3 : public RDxConstraint3 {
  RSE_OBJECT(RDxParallel3, RDxConstraint3);

  RDxParallel3(RDxGeometries3 geometries, RDxParallelKind3 kind)
      : RDxConstraint3(std::move(geometries)), kind_(kind) {}

  LONG GetTypeCode() const override;
  RDxParallelKind3 GetKind() const { return kind_; }

 private:
  const RDxParallelKind3 kind_;
};

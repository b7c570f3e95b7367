#pragma once

#include "dsgmodel/work/constraint_group.h"

// What ties the geometry of a 3D sketch to other geometry.

// Two pieces of geometry in space that lie on each other.
class KX_HOST_API RDxCoincident3 : public RDxConstraint3 {
  RSE_OBJECT(RDxCoincident3, RDxConstraint3);

  RDxCoincident3(RDxGeometry3* first, RDxGeometry3* second) : RDxConstraint3({first, second}) {}

  LONG GetTypeCode() const override;
};

// A curve or a point of a 3D sketch on a work plane. Its geometries are the entity, then the plane.
class KX_HOST_API RDxOnFace3 : public RDxCoincident3 {
  RSE_OBJECT(RDxOnFace3, RDxCoincident3);

  using RDxCoincident3::RDxCoincident3;
  LONG GetTypeCode() const override;
};

// Includes an edge of a body.
class KX_HOST_API RDxReferenceEdgeId3 : public RDxNode {
  RSE_OBJECT(RDxReferenceEdgeId3, RDxNode);
};

// Includes geometry of a 2D sketch.
class KX_HOST_API RDxReferenceSketchGeomId3 : public RDxNode {
  RSE_OBJECT(RDxReferenceSketchGeomId3, RDxNode);
};

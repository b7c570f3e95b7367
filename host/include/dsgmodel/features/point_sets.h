#pragma once

#include <vector>

#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/occ_geom.h"
#include "paramcore/node.h"

// Sketch points, in order.
class KX_HOST_API RDxPoint2dSet : public RDxNode {
  RSE_OBJECT(RDxPoint2dSet, RDxNode);

  explicit RDxPoint2dSet(RDxSketchOccGeoms points) : points_(this, std::move(points)) {}
  const RDxSketchOccGeoms& GetPoints() const { return *points_; }

 private:
  RSeField<RDxSketchOccGeoms> points_;
};

// 3D points, each following a sketch point on which it depends, in order.
class KX_HOST_API RDxGeometry3Set : public RDxNode {
  RSE_OBJECT(RDxGeometry3Set, RDxNode);

  explicit RDxGeometry3Set(const std::vector<RDxGeometry3*>& geometries) {
    for (RDxGeometry3* geometry : geometries) {
      AddDependency(geometry);
    }
  }
  std::vector<RDxGeometry3*> GetGeometries() const;
};

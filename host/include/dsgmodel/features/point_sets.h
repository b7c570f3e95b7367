#pragma once

#include <vector>

#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/occ_geom.h"
#include "paramcore/node.h"

// Sketch points, in order. It depends on them, and is sick once one of them is gone.
class KX_HOST_API RDxPoint2dSet : public RDxNode {
  RSE_OBJECT(RDxPoint2dSet, RDxNode);

  explicit RDxPoint2dSet(RDxSketchOccGeoms points);
  const RDxSketchOccGeoms& GetPoints() const { return *points_; }

 private:
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kFallSick;
  }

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

#pragma once

#include <utility>

#include "dsgmodel/sketch/occ_geom.h"

// What one entity object stands for, for good: one geometry at the end of one path of blocks.
class KxSketchOccGeomRef : public RDxSketchOccGeom {
 public:
  explicit KxSketchOccGeomRef(RDxSketchOccGeom geometry) : RDxSketchOccGeom(std::move(geometry)) {}

  // The shorter path first, then by the path, then by the geometry.
  bool operator<(const KxSketchOccGeomRef& other) const {
    const RDxSketchOccPath& path = GetSketchOccPath();
    const RDxSketchOccPath& otherPath = other.GetSketchOccPath();
    if (path.size() != otherPath.size()) {
      return path.size() < otherPath.size();
    }
    return path != otherPath ? path < otherPath : GetGeometryRef() < other.GetGeometryRef();
  }
};

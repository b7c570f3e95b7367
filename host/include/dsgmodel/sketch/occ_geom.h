#pragma once

#include <utility>
#include <vector>

#include "dsgmodel/sketch/geometry2.h"
#include "dsgmodel/sketch/occ_path.h"
#include "platform/export.h"

// Names geometry as a sketch shows it: its own, or that of a block at the end of a path. It is
// safe to keep, and keeps its identity when the geometry is deleted.
class KX_HOST_API RDxSketchOccGeom {
 public:
  RDxSketchOccGeom() = default;
  RDxSketchOccGeom(const RDxGeometry2* geometry, RDxSketchOccPath path = {})
      : path_(std::move(path)), geometry_(geometry) {}

  const RDxSketchOccPath& GetSketchOccPath() const { return path_; }
  const RSeFatTransactedRef& GetGeometryRef() const { return geometry_; }

  // Null while the geometry or an instance on its path is gone.
  RDxGeometry2* GetGeometry() const;

  // The sketch that shows the geometry, which is its own only when the path is empty.
  RDxPlanarSketch* GetPlanarSketch() const;

  // What stands for geometry inside a block in the sketch that shows it, if anything does yet.
  RDxGeometry2* FindInstGeom() const;

  // That, or for geometry outside blocks the geometry itself.
  RDxGeometry2* FindGeomOrInstGeom() const;

  bool operator==(const RDxSketchOccGeom& other) const = default;

 private:
  RDxSketchOccPath path_;
  RSeFatTransactedRef geometry_;
};

using RDxSketchOccGeoms = std::vector<RDxSketchOccGeom>;

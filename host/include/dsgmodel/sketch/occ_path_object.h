#pragma once

#include <utility>

#include "dsgmodel/sketch/occ_geom.h"
#include "objpaths/object.h"

// A member of a sketch, with the block instances through which it is seen.
class RDxFBxSketchOccPathObject final : public RDxFBxObject {
 public:
  RDxFBxSketchOccPathObject(RDxObject* object, RDxSketchOccPath path, LONG type)
      : RDxFBxObject(object, type), path_(std::move(path)) {}

  // For geometry that is there.
  explicit RDxFBxSketchOccPathObject(const RDxSketchOccGeom& geometry)
      : RDxFBxObject(geometry.GetGeometry()), path_(geometry.GetSketchOccPath()) {}

  const RDxSketchOccPath& GetSketchOccPath() const { return path_; }

 private:
  RDxSketchOccPath path_;
};

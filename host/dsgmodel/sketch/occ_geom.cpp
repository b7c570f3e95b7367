/*
 * Resolves a geometry seen directly or through a path of block instances; a broken path yields
 * null throughout.
 */
#include "dsgmodel/sketch/occ_geom.h"

#include "dsgmodel/sketch/block.h"

RDxGeometry2* RDxSketchOccGeom::GetGeometry() const {
  return path_.IsValid() ? static_cast<RDxGeometry2*>(geometry_.GetTarget()) : nullptr;
}

RDxPlanarSketch* RDxSketchOccGeom::GetPlanarSketch() const {
  const RDxGeometry2* geometry = GetGeometry();
  if (!geometry) {
    return nullptr;
  }
  // Through a path, the sketch is the one that holds the outermost instance, not the geometry's
  // own.
  return path_.empty() ? geometry->GetPlanarSketch() : path_.GetSketch();
}

RDxGeometry2* RDxSketchOccGeom::FindInstGeom() const {
  if (const RDxGeometry2* geometry = GetGeometry()) {
    for (auto* standIn : geometry->Dependents().Items<RDxRigidSetInstanceGeom2>()) {
      if (standIn->GetSketchOccGeom() == *this) {
        return standIn;
      }
    }
  }
  return nullptr;
}

RDxGeometry2* RDxSketchOccGeom::FindGeomOrInstGeom() const {
  return path_.empty() ? GetGeometry() : FindInstGeom();
}

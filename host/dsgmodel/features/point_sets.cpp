/*
 * Ties sets to the nodes they depend on: the point set registers the geometry of its points as
 * dependencies, and the geometry set reads its members back from its own, leaving out deleted
 * ones.
 */
#include "dsgmodel/features/point_sets.h"

#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxPoint2dSet);
RSE_DEFINE_OBJECT(RDxGeometry3Set);

RDxPoint2dSet::RDxPoint2dSet(RDxSketchOccGeoms points) : points_(this, std::move(points)) {
  for (const RDxSketchOccGeom& point : *points_) {
    AddDependency(point.GetGeometry());
  }
}

std::vector<RDxGeometry3*> RDxGeometry3Set::GetGeometries() const {
  std::vector<RDxGeometry3*> geometries;
  for (RDxNode* node : Dependencies()) {
    if (auto* geometry = KxMetaCast<RDxGeometry3>(node); geometry && !geometry->IsDeleted()) {
      geometries.push_back(geometry);
    }
  }
  return geometries;
}

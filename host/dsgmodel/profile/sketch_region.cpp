/*
 * Ties a color to the profile that bounds it, and makes the region depend on the planar sketch of
 * that profile.
 */
#include "dsgmodel/profile/sketch_region.h"

#include "idl/sketch/fill_regions.h"

RSE_DEFINE_OBJECT(RDxSketchRegion);
RSE_DEFINE_OBJECT(RDxFillRegion);

RDxSketchRegion::RDxSketchRegion(RDxProfile& boundary, const RDxRegionColor& color)
    : boundary_(this, &boundary), color_(this, color) {
  AddDependency(boundary.GetPlanarSketch());
}

LONG RDxFillRegion::GetTypeCode() const {
  return kSketchFillRegionObject;
}

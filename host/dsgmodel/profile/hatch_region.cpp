/*
 * Defines the hatch pattern and hatch region objects and the region's type code.
 */
#include "dsgmodel/profile/hatch_region.h"

#include "idl/sketch/hatch_regions.h"

RSE_DEFINE_OBJECT(RDxHatchPattern);
RSE_DEFINE_OBJECT(RDxHatchRegion);

LONG RDxHatchRegion::GetTypeCode() const {
  return kSketchHatchRegionObject;
}

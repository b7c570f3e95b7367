#include "sketch/entities/collection.h"

#include <vector>

HRESULT KxEntityCollectionBase::ListGeometry(LONG type, RDxSketchOccGeoms& members) const {
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  members = sketch->GetAllSketchOccGeoms();
  std::erase_if(members, [type](const RDxSketchOccGeom& member) {
    return !CanBecome(member.GetGeometry(), type);
  });
  return S_OK;
}

bool KxEntityCollectionBase::CanBecome(const RDxGeometry2* geometry, LONG type) {
  if (!geometry || geometry->GetTypeCode() != type) {
    return false;
  }
  return type != kSketchPointObject || !geometry->IsGeomFlagOn(RDxGeometry::kInternalFlag);
}

#include "sketch/entities/collection.h"

HRESULT KxEntityCollectionBase::ListGeometry(LONG type, RDxSketchOccGeoms& members) const {
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  members = sketch->GetAllSketchOccGeoms(
      [type](const RDxGeometry2& geometry) { return CanBecome(&geometry, type); });
  return S_OK;
}

bool KxEntityCollectionBase::CanBecome(const RDxGeometry2* geometry, LONG type) {
  if (!geometry || geometry->GetTypeCode() != type) {
    return false;
  }
  return type != kSketchPointObject || !geometry->IsGeomFlagOn(RDxGeometry::kInternalFlag);
}

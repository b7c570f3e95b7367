#include "sketch3d/entities/collection.h"

HRESULT KxSketch3dEntityCollectionBase::ListGeometry(bool (*lists)(const RDxGeometry3&),
                                                     std::vector<RDxGeometry3*>& members) {
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  for (RDxGeometry3* geometry : sketch->GetGeometries()) {
    if (!geometry->IsWorkGeometry() && lists(*geometry)) {
      members.push_back(geometry);
    }
  }
  return S_OK;
}

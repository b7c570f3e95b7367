#include "core/not_yet_available.h"
#include "sketch/entities/geometry_base.h"

HRESULT CKxSketchGeometryBase::get_ReferencedEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable("sketches");
}

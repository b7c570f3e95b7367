// The 3D sketches' rows of the factory's routing tables.

#include "core/factory/routes/areas.h"
#include "sketch3d/core/sketches3d.h"

namespace sketch3d_routes {

using namespace KxCodes;

HRESULT AnswerWithSketch3d(const KxObjectRequest& request) {
  auto* sketch = request.ObjectAs<RDxSketch3d>();
  KX_REQUIRE(sketch, E_FAIL);
  return KxGetSketch3DObject(request.factory, sketch, request.context, request.iid, request.result);
}

// Geometry of no sketch, or of none of the kinds that have entities, declines.
HRESULT AnswerWithSketch3dEntity(const KxObjectRequest& request) {
  auto* geometry = request.ObjectAs<RDxGeometry3>();
  KX_REQUIRE(geometry, E_FAIL);
  RDxSketch3d* sketch = geometry->GetSketch3d();
  if (!sketch) {
    return S_FALSE;
  }
  CComPtr<IUnknown> sketchObject;
  KX_TRY(KxGetSketch3DObject(request.factory, sketch, request.context, IidOf<IUnknown>(),
                             reinterpret_cast<void**>(&sketchObject)));
  auto* object = static_cast<CKxSketch3D*>(KxObject::From(sketchObject));
  KX_REQUIRE(object, E_FAIL);
  return object->GetOrCreateEntityObject(geometry, request.iid, request.result);
}

constexpr KxRoute kByReference[] = {
    {kSketch3d, AnswerWithSketch3d},
    {kSketch3dGeometry, AnswerWithSketch3dEntity, KxRoute::kGenericWhenDeclined},
};

}  // namespace sketch3d_routes

const KxAreaRoutes kSketch3dRoutes = {
    .byReference = sketch3d_routes::kByReference,
};

// The 3D sketches' rows of the factory's routing tables.

#include "core/factory/routes/areas.h"
#include "dsgmodel/work/constraint_group.h"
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

// A constraint answers through the sketch of its first entity that stands in one.
HRESULT AnswerWithSketch3dConstraint(const KxObjectRequest& request) {
  auto* constraint = request.ObjectAs<RDxConstraint3>();
  KX_REQUIRE(constraint, E_FAIL);
  RDxSketch3d* sketch = nullptr;
  for (const RDxGeometry3* geometry : constraint->GetGeometries()) {
    if (geometry && geometry->GetSketch3d()) {
      sketch = geometry->GetSketch3d();
      break;
    }
  }
  if (!sketch) {
    return S_FALSE;
  }
  CComPtr<IUnknown> sketchObject;
  KX_TRY(KxGetSketch3DObject(request.factory, sketch, request.context, IidOf<IUnknown>(),
                             reinterpret_cast<void**>(&sketchObject)));
  auto* object = static_cast<CKxSketch3D*>(KxObject::From(sketchObject));
  KX_REQUIRE(object, E_FAIL);
  return object->GetOrCreateConstraintObject(constraint, request.iid, request.result);
}

constexpr KxRoute kByReference[] = {
    {kSketch3d, AnswerWithSketch3d},
    {kSketch3dGeometry, AnswerWithSketch3dEntity, KxRoute::kGenericWhenDeclined},
    {kSketch3dConstraint, AnswerWithSketch3dConstraint, KxRoute::kGenericWhenDeclined},
};

}  // namespace sketch3d_routes

const KxAreaRoutes kSketch3dRoutes = {
    .byReference = sketch3d_routes::kByReference,
};

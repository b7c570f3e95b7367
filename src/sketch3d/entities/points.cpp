/*
 * Lists the points of a 3D sketch and adds new ones. Add takes the client's argument through
 * KxReadSketch3dPoint to the service of the owner sketch, and the factory wraps the model point
 * that comes back.
 */
#include "sketch3d/entities/points.h"

#include "core/arguments/own_objects.h"
#include "core/factory/private_factory.h"
#include "sketch3d/entities/point_input.h"
#include "sketch3dsvc/sketch3d_service.h"

HRESULT CKxSketchPoints3D::ListItems(Entries& points) {
  return ListGeometry(
      [](const RDxGeometry3& geometry) {
        // Lists has to come first: the cast to RDxPoint3 relies on it.
        return CKxSketchPoint3D::Lists(geometry) &&
               !static_cast<const RDxPoint3&>(geometry).IsSplineHandleTip();
      },
      points);
}

// A point added to a sketch seen through an occurrence is handed out as seen directly.
HRESULT CKxSketchPoints3D::Add(IUnknown* point, VARIANT_BOOL flag, SketchPoint3D** result) {
  KX_CLEAR_OUT(result);
  KxSketch3dPointInput input;
  const HRESULT read =
      KxReadSketch3dPoint(point, KxSketch3dPointKinds::kModelAndTransientPoints, input, L"point");
  // The reader gives E_FAIL for an input of no accepted kind. This turns it into E_INVALIDARG and
  // must stay ahead of KX_TRY, which would pass it on.
  KX_REQUIRE(read != E_FAIL, KxRefuseMissingNode(E_INVALIDARG, point, L"point"));
  KX_TRY(read);
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxPoint3* made = nullptr;
  KX_TRY(service->Entities().AddPoint(*sketch, input, flag != VARIANT_FALSE, made));
  KX_REQUIRE(made, E_INVALIDARG);
  return Factory()->GetObjectFromRef(made, KX_IID_AND_OUT(result));
}

#include "sketch/base/entity_input.h"

#include "core/arguments/objects.h"
#include "core/transient.h"
#include "idl/sketch/points.h"

RDxGeometry2* KxGetSketchGeometryOfEntity(IUnknown* object, bool allowInBlock) {
  const RDxIGeometry2 view = KxGetSketchEntityView(object);
  return allowInBlock ? view.GetGeometry() : view.GetOnlyGeometry();
}

HRESULT KxGetEntityHandle(IUnknown* object, KxObjectHandle& handle) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_FAIL);
  return support->GetObject(&handle);
}

HRESULT KxGetPoint2dInput(IUnknown* object, KxPoint2dInput& input) {
  input = {};
  if (!KxAnswersAny<SketchPoint>(object)) {
    return KxReadTransient(object, input.position, E_INVALIDARG);
  }
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object), E_FAIL);
  input.point = RDxIPoint2(KxGetSketchEntityView(object));
  KX_REQUIRE(input.point, E_INVALIDARG);
  input.position = input.point.GetPosition();
  return S_OK;
}

#include "sketch3d/entities/fixed_splines.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_support.h"
#include "core/arguments/objects.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "sketch3dsvc/sketch3d_service.h"

HRESULT CKxSketchFixedSplines3D::Add(BSplineCurve3d* curve, VARIANT firstPoint, VARIANT secondPoint,
                                     SketchFixedSpline3D** result) {
  KX_REQUIRE(curve, KxRefuseArgument(E_INVALIDARG, L"curve", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_REQUIRE(GetOwnerSketch().Factory(), E_FAIL);
  KxFixedSpline3dInput input;
  input.argument = L"curve";
  KX_TRY(KxGetSplinePointReference(firstPoint, L"firstPoint", input.start));
  KX_TRY(KxGetSplinePointReference(secondPoint, L"secondPoint", input.end));
  KX_TRY(KxReadBSplineCurve3D(curve, E_FAIL, input.shape));
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxSpline3* spline = nullptr;
  KX_TRY(service->Entities().AddFixedSpline(*sketch, input, spline));
  KX_REQUIRE(spline, E_INVALIDARG);
  KX_REQUIRE(CKxSketchFixedSpline3D::Lists(*spline), E_FAIL);
  return WrapItem(spline, result);
}

// Only a body that lives apart from the model has edges that a fixed spline could copy, and the
// host keeps no such bodies: every edge lies on a body of a document.
HRESULT CKxSketchFixedSplines3D::AddFromTransientEdge(IUnknown* edge,
                                                      SketchFixedSpline3D** result) {
  KX_REQUIRE(edge, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_REQUIRE(CComQIPtr<_IKxObjectSupport>(edge), E_INVALIDARG);
  KX_REQUIRE(KxGetObjectHandle(edge), E_FAIL);
  return E_INVALIDARG;
}

#include "sketch3d/curves/intersection_curves.h"

#include "apikit/object_factory.h"
#include "core/factory/private_factory.h"
#include "idl/enumerators.h"
#include "modelquery/fbx_object.h"
#include "sketch3dsvc/curve_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

HRESULT CKxIntersectionCurves::Add(IDispatch* entityOne, IDispatch* entityTwo,
                                   IntersectionCurve** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(entityOne && entityTwo, E_INVALIDARG);
  RDxSketch3d* sketch = nullptr;
  RDxPart* part = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetInternalSketch(sketch));
  KX_TRY(GetPart(part));
  KX_TRY(GetSketch3DService(service));
  std::vector<FBxPathedObject> one;
  std::vector<FBxPathedObject> two;
  KX_TRY(KxReadModelEntities(entityOne, one));
  KX_TRY(KxReadModelEntities(entityTwo, two));
  RDxIntersectionCurve* curve = nullptr;
  const HRESULT made = service->Curves().AddIntersectionCurve(*part, *sketch, one, two, curve);
  return HandOutNew(made, curve, result);
}

HRESULT CKxIntersectionCurve::Redefine(IDispatch* entityOne, IDispatch* entityTwo,
                                       IDispatch** reserved) {
  KX_REQUIRE(entityOne && entityTwo, E_INVALIDARG);
  KX_TRY(ClearReserved(reserved));
  return RedefineWith(entityOne, entityTwo);
}

HRESULT CKxIntersectionCurve::RedefineWith(IDispatch* one, IDispatch* two) {
  RDxPart* part = nullptr;
  RDxIntersectionCurve* curve = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetCollection().GetPart(part));
  KX_TRY(GetNode(curve));
  KX_TRY(GetService(service));
  std::vector<FBxPathedObject> first;
  std::vector<FBxPathedObject> second;
  KX_TRY(KxReadModelEntities(one, first));
  KX_TRY(KxReadModelEntities(two, second));
  const HRESULT done = service->Curves().RedefineIntersectionCurve(*part, curve->GetSketch3d(),
                                                                   first, second, *curve);
  return FAILED(done) ? done : S_OK;
}

// One face, a work plane or a body as itself; several faces as a `Faces` collection.
HRESULT CKxIntersectionCurve::GetEntity(const std::vector<RDxSketchSource*>& sources,
                                        IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (sources.empty()) {
    return S_OK;
  }
  if (sources.size() == 1) {
    return KxGetSourceObject(*Factory(), *sources.front(), Occurrence(), result);
  }
  std::vector<MIxENTITY> faces;
  for (const RDxSketchSource* source : sources) {
    const MIxFACE face{source->GetEntity()};
    KX_REQUIRE(face, E_FAIL);
    faces.push_back(face);
  }
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  CComPtr<Faces> collection;
  KX_TRY(objects->ListFromEntities(faces, Occurrence(), KX_IID_AND_OUT(&collection)));
  return KxHandOut(collection, result);
}

HRESULT CKxIntersectionCurve::get_EntityOne(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxIntersectionCurve* curve = nullptr;
  KX_TRY(GetNode(curve));
  return GetEntity(curve->GetEntity1(), result);
}

HRESULT CKxIntersectionCurve::get_EntityTwo(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxIntersectionCurve* curve = nullptr;
  KX_TRY(GetNode(curve));
  return GetEntity(curve->GetEntity2(), result);
}

HRESULT CKxIntersectionCurve::put_EntityOne(IDispatch* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  CComPtr<IDispatch> two;
  KX_TRY(get_EntityTwo(&two));
  return RedefineWith(value, two);
}

HRESULT CKxIntersectionCurve::put_EntityTwo(IDispatch* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  CComPtr<IDispatch> one;
  KX_TRY(get_EntityOne(&one));
  return RedefineWith(one, value);
}

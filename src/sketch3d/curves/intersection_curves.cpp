#include "sketch3d/curves/intersection_curves.h"

#include "apikit/object_factory.h"
#include "core/factory/private_factory.h"
#include "idl/enumerators.h"
#include "modelquery/fbx_object.h"
#include "sketch/base/sketch_argument.h"
#include "sketch3dsvc/curve_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

HRESULT CKxIntersectionCurves::Add(IDispatch* entityOne, IDispatch* entityTwo,
                                   IntersectionCurve** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{entityOne, L"entityOne"}, {entityTwo, L"entityTwo"}}));
  RDxSketch3d* sketch = nullptr;
  RDxPart* part = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetInternalSketch(sketch));
  KX_TRY(GetPart(part));
  KX_TRY(GetSketch3DService(service));
  std::vector<FBxPathedObject> one;
  std::vector<FBxPathedObject> two;
  KX_TRY(KxReadModelEntities(entityOne, one, L"entityOne"));
  KX_TRY(KxReadModelEntities(entityTwo, two, L"entityTwo"));
  KX_TRY(KxRequireSeenFrom(*sketch, one, L"entityOne"));
  KX_TRY(KxRequireSeenFrom(*sketch, two, L"entityTwo"));
  RDxIntersectionCurve* curve = nullptr;
  const HRESULT made = service->Curves().AddIntersectionCurve(*part, *sketch, one, two, curve);
  return HandOutNew(made, curve, result);
}

HRESULT CKxIntersectionCurve::Redefine(IDispatch* entityOne, IDispatch* entityTwo,
                                       IDispatch** reserved) {
  KX_TRY(KxRequireGiven({{entityOne, L"entityOne"}, {entityTwo, L"entityTwo"}}));
  KX_TRY(ClearReserved(reserved));
  return RedefineWith(entityOne, entityTwo);
}

HRESULT CKxIntersectionCurve::RedefineWith(IDispatch* one, IDispatch* two) {
  RDxIntersectionCurve* curve = nullptr;
  KX_TRY(GetNode(curve));
  std::vector<FBxPathedObject> first;
  std::vector<FBxPathedObject> second;
  KX_TRY(KxReadModelEntities(one, first, L"entityOne"));
  KX_TRY(KxReadModelEntities(two, second, L"entityTwo"));
  if (const RDxSketch3d* sketch = curve->GetSketch3d()) {
    KX_TRY(KxRequireSeenFrom(*sketch, first, L"entityOne"));
    KX_TRY(KxRequireSeenFrom(*sketch, second, L"entityTwo"));
  }
  return RedefineAs(*curve, first, second);
}

HRESULT CKxIntersectionCurve::RedefineAs(RDxIntersectionCurve& curve,
                                         const std::vector<FBxPathedObject>& one,
                                         const std::vector<FBxPathedObject>& two) {
  RDxPart* part = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetCollection().GetPart(part));
  KX_TRY(GetService(service));
  const HRESULT done =
      service->Curves().RedefineIntersectionCurve(*part, curve.GetSketch3d(), one, two, curve);
  return FAILED(done) ? done : S_OK;
}

// The entity kept is the one that the curve holds, not its object as seen here: seen through an
// occurrence, that object lies outside the sketch's document.
HRESULT CKxIntersectionCurve::RedefineOne(bool first, IDispatch* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxIntersectionCurve* curve = nullptr;
  KX_TRY(GetNode(curve));
  std::vector<FBxPathedObject> given;
  KX_TRY(KxReadModelEntities(value, given, first ? L"EntityOne" : L"EntityTwo"));
  const std::vector<FBxPathedObject> kept =
      KxObjectsOfSources(first ? curve->GetEntity2() : curve->GetEntity1());
  return first ? RedefineAs(*curve, given, kept) : RedefineAs(*curve, kept, given);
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
  return RedefineOne(true, value);
}

HRESULT CKxIntersectionCurve::put_EntityTwo(IDispatch* value) {
  return RedefineOne(false, value);
}

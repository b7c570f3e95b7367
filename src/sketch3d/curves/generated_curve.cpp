#include "sketch3d/curves/generated_curve.h"

#include <algorithm>
#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/document_support.h"
#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "idl/enumerators.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"
#include "platform/atl/com_bstr.h"
#include "sketch3d/core/sketches3d.h"
#include "sketch3dsvc/curve_operations.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"
#include "sketch3dsvc/sketch_operations.h"

HRESULT KxGeneratedCurvesBase::GetInternalSketch(RDxSketch3d*& sketch) const {
  return GetOwnerSketch().GetSketch(sketch);
}

HRESULT KxGeneratedCurvesBase::GetSketch3DService(IKxSketch3dService*& service) {
  return GetOwnerSketch().GetSketch3DService(service);
}

HRESULT KxGeneratedCurvesBase::GetPart(RDxPart*& part) {
  RDxComplexTemplate* root = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  part = KxMetaCast<RDxPart>(root);
  return part ? S_OK : E_FAIL;
}

HRESULT KxGeneratedCurvesBase::CollectCurves(bool (*isKind)(const RDxNode&),
                                             std::vector<RDxCurveGenerator3*>& curves) {
  curves.clear();
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetInternalSketch(sketch));
  for (const RDxGeometry3* geometry : sketch->GetGeometries()) {
    for (RDxNode* input : geometry->Dependencies()) {
      auto* curve = KxMetaCast<RDxCurveGenerator3>(input);
      if (curve && isKind(*curve) && std::ranges::count(curves, curve) == 0) {
        curves.push_back(curve);
      }
    }
  }
  return S_OK;
}

HRESULT CKxGeneratedCurveBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxCurveGenerator3* curve = nullptr;
  KX_TRY(GetCurve(curve));
  return CopyToBstr(curve->GetName(), name);
}

// The same name, letter case and all, is no change.
HRESULT CKxGeneratedCurveBase::put_Name(BSTR name) {
  KX_REQUIRE(name, E_INVALIDARG);
  RDxCurveGenerator3* curve = nullptr;
  KX_TRY(GetCurve(curve));
  const std::wstring text(BstrView(name));
  if (text == curve->GetName()) {
    return S_OK;
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetService(service));
  return service->Sketches().RenameObject(*curve, text);
}

HRESULT CKxGeneratedCurveBase::get_Parent(Sketch3D** result) {
  return KxHandOut(&GetSketchObject(), result);
}

HRESULT CKxGeneratedCurveBase::get_SketchEntities(SketchEntities3DEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxCurveGenerator3* curve = nullptr;
  KX_TRY(GetCurve(curve));
  const std::vector<RDxGeometry3*> made = curve->GetGeneratedGeometries();
  return GetSketchObject().MakeEntitiesEnumerator(RDxNodes(made.begin(), made.end()), result);
}

// The first tie that cannot be broken leaves the earlier ones broken.
HRESULT CKxGeneratedCurveBase::BreakLink() {
  RDxCurveGenerator3* curve = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetCurve(curve));
  KX_TRY(GetService(service));
  for (RDxGeometry3* geometry : curve->GetGeneratedGeometries()) {
    KX_TRY(service->Entities().BreakTie(*geometry));
  }
  return S_OK;
}

HRESULT CKxGeneratedCurveBase::RunCommand() {
  RDxCurveGenerator3* curve = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetCurve(curve));
  KX_TRY(GetService(service));
  return service->Curves().UpdateGeneratedCurves(*curve);
}

// Through the sketch seen directly, whose collection of the same kind keeps it.
HRESULT CKxGeneratedCurveBase::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxCurveGenerator3* curve = nullptr;
  KX_TRY(GetCurve(curve));
  if (!InContext()) {
    return KxHandOut(this, result);
  }
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetCollection().GetInternalSketch(sketch));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  CComPtr<CKxSketch3D> native;
  KX_TRY(KxGetSketch3DObject(*factory, sketch, nullptr, native));
  return native->GetOrCreateGeneratedCurveObject(curve, KX_IID_AND_OUT(result));
}

HRESULT CKxGeneratedCurveBase::ClearReserved(IDispatch** reserved) {
  KX_REQUIRE(reserved, E_INVALIDARG);
  *reserved = nullptr;
  return S_OK;
}

namespace {

// The object behind one entity that a client gives, whose refusal names `argument`.
HRESULT ReadModelEntity(IUnknown* entity, std::vector<FBxPathedObject>& objects,
                        std::wstring_view argument) {
  FBxPathedObject object;
  const HRESULT read = KxRequirePathedObject(entity, object);
  KX_REQUIRE(SUCCEEDED(read), KxRefuseMissingNode(read, entity, argument));
  objects.push_back(std::move(object));
  return S_OK;
}

}  // namespace

HRESULT KxReadModelEntities(IDispatch* entity, std::vector<FBxPathedObject>& objects,
                            std::wstring_view argument) {
  using enum KxArgumentFault;
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, argument, kNotGiven));
  if (KxAnswersAny<_IKxObjectSupport>(entity)) {
    return ReadModelEntity(entity, objects, argument);
  }
  CComPtr<Faces> faces;
  if (SUCCEEDED(entity->QueryInterface(IidOf<Faces>(), reinterpret_cast<void**>(&faces)))) {
    LONG count = 0;
    KX_TRY(faces->get_Count(&count));
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<Face> face;
      KX_TRY(faces->get_Item(index, &face));
      KX_TRY(ReadModelEntity(face, objects, argument));
    }
  } else {
    KX_REQUIRE(SUCCEEDED(KxCollectDistinctPathedObjects(entity, objects)),
               KxRefuseArgument(E_INVALIDARG, argument, kWrongKind,
                                L"an entity of the model, or a collection of them"));
  }
  KX_REQUIRE(!objects.empty(), KxRefuseArgument(E_INVALIDARG, argument, kEmpty));
  return S_OK;
}

HRESULT KxGetSourceObject(CCalvoraPvtFactory& factory, const RDxSketchSource& source,
                          IKxComponentOccurrence* occurrence, IDispatch** result) {
  KX_CLEAR_OUT(result);
  const FBxPathedObject& object = source.GetPathedObject();
  if (const MIxFBxObject* modeled = object.Object()->MIxObj()) {
    IKxObjectFactory* objects = nullptr;
    KX_TRY(factory.GetObjectFactory(objects));
    return objects->ObjectFromEntity(source.GetEntity() ? source.GetEntity() : modeled->Entity(),
                                     occurrence, KX_IID_AND_OUT(result));
  }
  if (auto* node = KxMetaCast<RDxNode>(object.StoredObject())) {
    return factory.GetObjectFromRefInContext(node, occurrence, KX_IID_AND_OUT(result));
  }
  return factory.GetObjectFromPathedObject(object, KX_IID_AND_OUT(result));
}

HRESULT KxReadPlanarFace(IUnknown* face, FBxPathedObject& object, ZmGePlane& plane,
                         std::wstring_view argument) {
  using enum KxArgumentFault;
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, argument, kNotGiven));
  KX_REQUIRE(KxAnswers(face, IidOf<Face>()),
             KxRefuseArgument(E_INVALIDARG, argument, kWrongKind, L"a planar face"));
  const HRESULT read = KxRequirePathedObject(face, object);
  KX_REQUIRE(SUCCEEDED(read), KxRefuseMissingNode(read, face, argument));
  const MIxFBxObject* modeled = object.Object()->MIxObj();
  const ZmGePlane* own = modeled ? MIxFACE(modeled->Entity()).Plane() : nullptr;
  KX_REQUIRE(own, KxRefuseArgument(E_INVALIDARG, argument, kWrongKind, L"a planar face"));
  plane = *own;
  return S_OK;
}

HRESULT KxRequireSeenFrom(const RDxSketch3d& sketch, const FBxPathedObject& object,
                          std::wstring_view argument) {
  const RSeDatabase* start = object.Path().IsNull() ? object.Database() : object.Path().Start();
  KX_REQUIRE(start && start == sketch.Database(),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
  return S_OK;
}

HRESULT KxRequireSeenFrom(const RDxSketch3d& sketch, const std::vector<FBxPathedObject>& objects,
                          std::wstring_view argument) {
  for (const FBxPathedObject& object : objects) {
    KX_TRY(KxRequireSeenFrom(sketch, object, argument));
  }
  return S_OK;
}

KxItemNames KxLabelThenName(RDxCurveGenerator3& curve) {
  std::wstring label;
  return {SUCCEEDED(KxGetBrowserName(&curve, label)) ? label : std::wstring(), curve.GetName()};
}

std::vector<FBxPathedObject> KxObjectsOfSources(const std::vector<RDxSketchSource*>& sources) {
  std::vector<FBxPathedObject> objects;
  for (const RDxSketchSource* source : sources) {
    objects.push_back(source->GetPathedObject());
  }
  return objects;
}

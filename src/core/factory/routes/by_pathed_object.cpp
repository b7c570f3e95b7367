// From a picked object to its automation object.

#include "apikit/database.h"
#include "apikit/object_factory.h"
#include "apikit/occurrence.h"
#include "browsetree/entry.h"
#include "core/factory/routes/areas.h"
#include "core/factory/routes/sketches.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/geometry2.h"
#include "objpaths/pathed_object.h"

namespace {

HRESULT GetContext(const FBxPath& path, CComPtr<IKxComponentOccurrence>& context) {
  if (path.IsNull())
    return S_OK;
  const CComPtr<IKxDatabase> top = KxQueryDocument<IKxDatabase>(path.Start());
  KX_REQUIRE(top, E_FAIL);

  KxDocumentType type = KxDocumentType::kUnknown;
  KX_TRY(top->GetDocumentType(&type));
  if (type == KxDocumentType::kPresentation)
    return S_OK;
  return KxGetOccurrenceAtPath(path, KX_IID_AND_OUT(&context));
}

HRESULT AnswerForWorkFeature(const KxObjectRequest& request, LONG type) {
  const KxRoute* route = KxFindAreaRoute(&KxAreaRoutes::byNodeId, type, request);
  return route ? route->Follow(request) : E_INVALIDARG;
}

HRESULT AnswerForIdentifiedObject(const KxObjectRequest& request) {
  KX_REQUIRE(request.object, E_FAIL);
  if (const KxRoute* route =
          KxFindAreaRoute(&KxAreaRoutes::identified, request.pick->Type(), request))
    return route->Follow(request);

  auto* entry = request.ObjectAs<BKxEntry>();
  KX_REQUIRE(entry, E_INVALIDARG);
  KX_REQUIRE(request.factory.DocumentSupport(), E_FAIL);
  return request.factory.DocumentSupport()->GetBrowserNode(entry, request.iid, request.result);
}

HRESULT AnswerForDesignObject(const KxObjectRequest& request) {
  KX_REQUIRE(request.object, E_INVALIDARG);
  if (const KxRoute* route = KxFindAreaRoute(&KxAreaRoutes::aspects, request.pick->Type(), request))
    return route->Follow(request);
  if (const KxRoute* route =
          KxFindAreaRoute(&KxAreaRoutes::pickedObjects, request.object->GetTypeCode(), request))
    return route->Follow(request);

  // No reference leads to a construction feature, but its collection lists it: its key must bind.
  if (const auto* work = request.ObjectAs<RDxGeometry3>();
      work && work->IsConstructionWorkFeature())
    return AnswerForWorkFeature(request, work->GetTypeCode());

  KX_REQUIRE(KxIsA<RDxNode>(request.object), E_INVALIDARG);
  if (KxIsA<RDxGeometry2>(request.object))
    return KxAnswerWithSketchGeometry(request);
  KX_TRY(request.factory.GetObjectFromRefInContext(request.object, request.context, request.iid,
                                                   request.result));
  return S_OK;
}

HRESULT AnswerForTextIdObject(const KxObjectRequest& request) {
  const KxRoute* route = KxFindAreaRoute(&KxAreaRoutes::byTextId, request.pick->Type(), request);
  return route ? route->Follow(request) : E_INVALIDARG;
}

// A body or a face, edge or vertex of one: the object that the host makes for it.
HRESULT AnswerForModelerObject(const KxObjectRequest& request, const FBxPathedObject& object) {
  IKxObjectFactory* objects = nullptr;
  KX_TRY(request.factory.GetObjectFactory(objects));
  KX_REQUIRE(objects, E_FAIL);
  return objects->ObjectForPathedObject(object, request.iid, request.result);
}

}  // namespace

HRESULT CCalvoraPvtFactory::GetObjectFromPathedObject(const FBxPathedObject& object, REFIID iid,
                                                      void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!object.IsNull(), E_INVALIDARG);

  CComPtr<IKxComponentOccurrence> context;
  KX_TRY(GetContext(object.Path(), context));

  const KxObjectRequest request = {*this, object.StoredObject(), object.Object(), context, iid,
                                   result};
  switch (request.pick->MajorType()) {
    case FBxMajorType::kIntegerId:
      return AnswerForWorkFeature(request, request.pick->Type());
    case FBxMajorType::kIdentified:
      return AnswerForIdentifiedObject(request);
    case FBxMajorType::kTextId:
      return AnswerForTextIdObject(request);
    case FBxMajorType::kDesignModel:
      return AnswerForDesignObject(request);
    case FBxMajorType::kModeler:
      return AnswerForModelerObject(request, object);
    default:
      return E_INVALIDARG;
  }
}

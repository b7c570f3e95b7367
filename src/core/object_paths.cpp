#include "core/object_paths.h"

#include "apikit/database.h"
#include "apikit/document_support.h"
#include "apikit/make_object.h"
#include "apikit/object_factory.h"
#include "apikit/occurrence.h"
#include "apikit/reference_key.h"
#include "asmmodel/assembly_service.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/occurrence_path.h"
#include "geomlib/matrix.h"
#include "modelquery/fbx_object.h"
#include "paramcore/object.h"

namespace {

HRESULT GetPathOf(IUnknown* context, FBxPath& path) {
  FBxPathedObject pathed;
  if (context) {
    KX_TRY(KxRequirePathedObject(context, pathed));
  }
  path = pathed.Path();
  return S_OK;
}

HRESULT PathOwnObject(_IKxObjectSupport& object, FBxPathedObject& pathed) {
  KxObjectHandle handle;
  KX_TRY(object.GetObject(&handle));
  RDxObject* modelObject = handle.As<RDxObject>();
  KX_REQUIRE(modelObject, E_FAIL);
  pathed = FBxPathedObject(RDxFBxObject(modelObject));
  return S_OK;
}

}  // namespace

HRESULT KxGetProxyPathedObject(_IKxObjectSupport& object, FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  const CComQIPtr<IKxGeometryProxy> proxy(&object);
  if (!proxy) {
    return PathOwnObject(object, *result);
  }

  CComPtr<_IKxObjectSupport> native;
  FBxPathedObject direct;
  KX_TRY(proxy->get_NativeObject(KX_IID_AND_OUT(&native)));
  KX_TRY(PathOwnObject(*native, direct));

  CComPtr<IKxComponentOccurrence> occurrence;
  FBxPath path;
  KX_TRY(proxy->get_ContainingOccurrence(&occurrence));
  KX_TRY(GetPathOf(occurrence, path));
  *result = direct.SeenThrough(path);
  return S_OK;
}

HRESULT KxCombineObjectPath(IUnknown* context, const RDxOccurrencePath& inner, FBxPath& combined) {
  FBxPath outer;
  KX_TRY(GetPathOf(context, outer));
  if (outer.IsNull() && inner.IsEmpty()) {
    return S_OK;
  }
  return KxFb::CombinePaths(outer, inner.ConvertTo(), combined);
}

HRESULT KxGetOccurrenceTransform(const RSeIDed* object, IUnknown* context,
                                 ZmGeMatrix3d& transform) {
  KX_REQUIRE(object, E_INVALIDARG);
  transform = {};
  FBxPath path;
  KX_TRY(GetPathOf(context, path));
  if (path.IsNull()) {
    return S_OK;
  }

  KX_REQUIRE(path.Start(), E_FAIL);
  const auto document = KxQueryDocument<_IKxTarvelonDocumentSupport>(path.Start());
  if (!document) {
    return RDxOccurrenceUtil::GetNetTransform(path, transform);
  }
  IKxAssemblyService* service = nullptr;
  if (FAILED(document->GetAssemblyService(&service))) {
    return S_OK;
  }
  return service->GetOccurrenceTransform(*object, path, transform);
}

HRESULT KxMakeBrepPathedObject(const RDxBrepId* id, const MIxENTITY& entity,
                               const CCalvoraPvtFactory& factory, IUnknown* context,
                               IDispatch** result) {
  KX_REQUIRE(id && result, E_FAIL);
  *result = nullptr;
  IKxObjectFactory* objects = nullptr;
  FBxPath path;
  KX_TRY(factory.GetObjectFactory(objects));
  KX_TRY(KxCombineObjectPath(context, id->GetOccurrencePath(), path));
  return objects->ObjectForPathedObject(FBxPathedObject(MIxFBxObject(entity), path),
                                        KX_IID_AND_OUT(result));
}

#include "apikit/topology/object_factory.h"

#include "apikit/database.h"
#include "apikit/topology/entity_list.h"
#include "apikit/topology/entity_objects.h"
#include "dsgmodel/body.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"

namespace {

HRESULT CheckPlacement(const MIxENTITY& entity, IKxComponentOccurrence& occurrence) {
  FBxPath path;
  KX_TRY(occurrence.GetPath(&path));
  return path.End() == entity.Body()->Database() ? S_OK : E_INVALIDARG;
}

HRESULT GetOccurrenceOf(const FBxPath& path, CComPtr<IKxComponentOccurrence>& occurrence) {
  const CComPtr<IKxDatabase> assembly = KxQueryDocument<IKxDatabase>(path.Start());
  KX_REQUIRE(assembly, E_FAIL);
  IKxOccurrenceFactory* occurrences = nullptr;
  KX_TRY(assembly->GetOccurrenceFactory(&occurrences));
  return occurrences->GetOccurrence(path.PassiveOccurrencePath(), KX_IID_AND_OUT(&occurrence));
}

}  // namespace

HRESULT KxObjectFactory::ObjectFromEntity(const MIxENTITY& entity,
                                          IKxComponentOccurrence* occurrence, REFIID iid,
                                          void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(entity, E_FAIL);
  if (occurrence) {
    KX_TRY(CheckPlacement(entity, *occurrence));
  }
  if (XUnknown* existing = KxEntityView::FindObject(entity, occurrence)) {
    return existing->QueryInterface(iid, result);
  }
  switch (entity.Kind()) {
    case MIxKind::kFace:
      return KxCreateAs<CKxFace>(iid, result, entity, occurrence);
    case MIxKind::kLoop:
      return KxCreateAs<CKxEdgeLoop>(iid, result, entity, occurrence);
    case MIxKind::kEdge:
      return KxCreateAs<CKxEdge>(iid, result, entity, occurrence);
    case MIxKind::kVertex:
      return KxCreateAs<CKxVertex>(iid, result, entity, occurrence);
    case MIxKind::kBody:
      break;
  }
  return KxCreateAs<CKxSurfaceBody>(iid, result, entity, occurrence);
}

HRESULT KxObjectFactory::ObjectForPathedObject(const FBxPathedObject& object, REFIID iid,
                                               void** result) {
  KX_CLEAR_OUT(result);
  const auto* picked = object.As<MIxFBxObject>();
  KX_REQUIRE(picked, E_INVALIDARG);
  CComPtr<IKxComponentOccurrence> occurrence;
  if (!object.Path().IsNull()) {
    KX_TRY(GetOccurrenceOf(object.Path(), occurrence));
  }
  return ObjectFromEntity(picked->Entity(), occurrence, iid, result);
}

HRESULT KxObjectFactory::ListFromEntities(std::span<const MIxENTITY> entities,
                                          IKxComponentOccurrence* occurrence, REFIID iid,
                                          void** result) {
  KX_CLEAR_OUT(result);
  KxObjectList objects;
  for (const MIxENTITY& entity : entities) {
    KX_TRY(ObjectFromEntity(entity, occurrence, KX_IID_AND_OUT(&objects.emplace_back())));
  }
  if (iid == IidOf<Faces>()) {
    return KxCreateAs<CKxEntityList<Faces, Face, kFacesObject>>(iid, result, std::move(objects));
  }
  if (iid == IidOf<Edges>()) {
    return KxCreateAs<CKxEntityList<Edges, Edge>>(iid, result, std::move(objects));
  }
  if (iid == IidOf<SurfaceBodies>()) {
    return KxCreateAs<CKxEntityList<SurfaceBodies, SurfaceBody, kSurfaceBodiesObject>>(
        iid, result, std::move(objects));
  }
  return KxCreateAs<CKxEntityList<ObjectsEnumerator, IDispatch>>(iid, result, std::move(objects));
}

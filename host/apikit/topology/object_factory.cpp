#include "apikit/topology/object_factory.h"

#include "apikit/identity_map.h"
#include "apikit/topology/entity_list.h"
#include "apikit/topology/entity_objects.h"
#include "apikit/topology/wire.h"
#include "dsgmodel/body.h"
#include "dsgmodel/occurrence_path.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"

namespace {

// An entity seen through an occurrence is found as the occurrence gives its body, after what the
// assembly that places the body's part does there, so that one face is one object however it was
// reached.
HRESULT SeeThrough(MIxENTITY& entity, IKxComponentOccurrence& occurrence) {
  FBxPath path;
  KX_TRY(occurrence.GetPath(&path));
  KX_REQUIRE(path.End() == entity.Body()->Database(), E_INVALIDARG);
  entity = entity.InOccurrence(RDxOccurrenceUtil::GetInstance(RDxOccurrenceUtil::GetPath(path)));
  return S_OK;
}

template <class Class>
HRESULT GetOrCreate(const MIxENTITY& entity, IKxComponentOccurrence* occurrence, REFIID iid,
                    void** result) {
  static KxIdentityMap<std::pair<MIxENTITY, IKxComponentOccurrence*>, Class> objects;
  const CComPtr<Class> object = objects.GetOrCreate({entity, occurrence}, entity, occurrence);
  return object ? object->QueryInterface(iid, result) : E_OUTOFMEMORY;
}

using KxBodyList = CKxEntityList<SurfaceBodies, SurfaceBody, kSurfaceBodiesObject>;

}  // namespace

// The objects of the entities, in their order; the first that cannot be made stops the list.
HRESULT KxObjectFactory::MakeObjects(std::span<const MIxENTITY> entities,
                                     IKxComponentOccurrence* occurrence, KxObjectList& objects) {
  for (const MIxENTITY& entity : entities) {
    KX_TRY(ObjectFromEntity(entity, occurrence, KX_IID_AND_OUT(&objects.emplace_back())));
  }
  return S_OK;
}

HRESULT KxObjectFactory::ObjectFromEntity(const MIxENTITY& given,
                                          IKxComponentOccurrence* occurrence, REFIID iid,
                                          void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(given, E_FAIL);
  MIxENTITY entity = given;
  if (occurrence) {
    KX_TRY(SeeThrough(entity, *occurrence));
  }
  switch (entity.Kind()) {
    case MIxKind::kFace:
      return GetOrCreate<CKxFace>(entity, occurrence, iid, result);
    case MIxKind::kLoop:
      return GetOrCreate<CKxEdgeLoop>(entity, occurrence, iid, result);
    case MIxKind::kEdge:
      return GetOrCreate<CKxEdge>(entity, occurrence, iid, result);
    case MIxKind::kVertex:
      return GetOrCreate<CKxVertex>(entity, occurrence, iid, result);
    case MIxKind::kBody:
      break;
  }
  return GetOrCreate<CKxSurfaceBody>(entity, occurrence, iid, result);
}

HRESULT KxObjectFactory::ObjectForPathedObject(const FBxPathedObject& object, REFIID iid,
                                               void** result) {
  KX_CLEAR_OUT(result);
  const auto* picked = object.As<MIxFBxObject>();
  KX_REQUIRE(picked, E_INVALIDARG);
  CComPtr<IKxComponentOccurrence> occurrence;
  if (!object.Path().IsNull()) {
    KX_TRY(KxGetOccurrenceAtPath(object.Path(), KX_IID_AND_OUT(&occurrence)));
  }
  return ObjectFromEntity(picked->Entity(), occurrence, iid, result);
}

HRESULT KxObjectFactory::ShellOfBody(const MIxBODY& body, IKxComponentOccurrence* occurrence,
                                     REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(body, E_FAIL);
  MIxENTITY entity = body;
  if (occurrence) {
    KX_TRY(SeeThrough(entity, *occurrence));
  }
  return GetOrCreate<CKxFaceShell>(entity, occurrence, iid, result);
}

HRESULT KxObjectFactory::ObjectFromWire(const MIxWire& wire, REFIID iid, void** result) {
  return KxCreateAs<CKxWire>(iid, result, wire);
}

HRESULT KxObjectFactory::ListFromEntities(std::span<const MIxENTITY> entities,
                                          IKxComponentOccurrence* occurrence, REFIID iid,
                                          void** result) {
  KX_CLEAR_OUT(result);
  KxObjectList objects;
  KX_TRY(MakeObjects(entities, occurrence, objects));
  const MIxENTITY witness = entities.empty() ? MIxENTITY() : entities.front();
  const RSeRefBase& body = witness.BodyReference();
  const RSeRefBase& seenIn = witness.SeenInReference();
  if (iid == IidOf<Faces>()) {
    return KxCreateAs<CKxEntityList<Faces, Face, kFacesObject>>(iid, result, std::move(objects),
                                                                body, seenIn);
  }
  if (iid == IidOf<Edges>()) {
    return KxCreateAs<CKxEntityList<Edges, Edge>>(iid, result, std::move(objects), body, seenIn);
  }
  if (iid == IidOf<SurfaceBodies>()) {
    return KxCreateAs<KxBodyList>(iid, result, std::move(objects), body, seenIn);
  }
  return KxCreateAs<CKxEntityList<ObjectsEnumerator, IDispatch>>(iid, result, std::move(objects),
                                                                 body, seenIn);
}

HRESULT KxObjectFactory::ListOfBodies(std::span<const MIxENTITY> bodies,
                                      std::function<HRESULT()> readable, REFIID iid,
                                      void** result) {
  KX_CLEAR_OUT(result);
  KxObjectList objects;
  KX_TRY(MakeObjects(bodies, nullptr, objects));
  const MIxENTITY witness = bodies.empty() ? MIxENTITY() : bodies.front();
  return KxCreateAs<KxBodyList>(iid, result, std::move(objects), witness.BodyReference(),
                                witness.SeenInReference(), std::move(readable));
}

/*
 * Turns what a pattern keeps of a client's choice back into an object for the client, or tells
 * whether it can still be found. A set of faces or edges is evaluated at the call, and its first
 * entity stands for the set. KxGetPatternEntityObject and KxPatternEntityResolves must treat sets
 * alike, so a new kind of set needs a branch in both.
 */
#include "features/patterns/base/pattern_entities.h"

#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/profile/loop3.h"
#include "dsgmodel/topology_sets.h"
#include "features/hub/part_features.h"
#include "idl/collections.h"
#include "objpaths/pathed_object.h"

namespace {

template <class Entity>
HRESULT ObjectOfFirst(const std::vector<Entity>& found, CCalvoraPvtFactory& factory,
                      IKxComponentOccurrence* occurrence, IDispatch** result) {
  // Emptiness is tested first because front() on an empty vector is undefined; a null first entity
  // fails in the same way.
  KX_REQUIRE(!found.empty() && found.front(), E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory.GetObjectFactory(objects));
  KX_REQUIRE(objects, E_FAIL);
  return objects->ObjectFromEntity(found.front(), occurrence, KX_IID_AND_OUT(result));
}

}  // namespace

HRESULT KxGetPatternEntityObject(RDxNode* stored, CCalvoraPvtFactory& factory,
                                 IKxComponentOccurrence* occurrence, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(stored, E_FAIL);
  if (const auto* faces = KxMetaCast<RDxFaceSet>(stored)) {
    return ObjectOfFirst(faces->GetFaces(), factory, occurrence, result);
  }
  if (const auto* edges = KxMetaCast<RDxEdgeSet>(stored)) {
    return ObjectOfFirst(edges->GetEdges(), factory, occurrence, result);
  }
  // Without this branch a chain would fall through to the general lookup below and come back as
  // the node's own object, not as a path.
  if (KxIsA<RDxLoop3>(stored)) {
    CComPtr<CKxPartFeatures> hub;
    KX_TRY(factory.PerRepresentation(hub));
    return hub->GetPathObject(stored, occurrence, KX_IID_AND_OUT(result));
  }
  return factory.GetObjectFromRefInContext(stored, occurrence, KX_IID_AND_OUT(result));
}

bool KxPatternEntityResolves(const RDxNode* stored) {
  if (const auto* faces = KxMetaCast<RDxFaceSet>(stored)) {
    return !faces->GetFaces().empty() && faces->GetFaces().front();
  }
  if (const auto* edges = KxMetaCast<RDxEdgeSet>(stored)) {
    return !edges->GetEdges().empty() && edges->GetEdges().front();
  }
  // Any other node, a chain included, counts as found once it is not null.
  return stored != nullptr;
}

HRESULT KxDistinctFaceCollection(CCalvoraPvtFactory& factory, IUnknown* faces,
                                 CComPtr<ObjectCollection>& distinct) {
  distinct = nullptr;
  std::vector<FBxPathedObject> objects;
  KX_TRY(KxCollectDistinctPathedObjects(faces, objects));
  return factory.MakeCollectionFromPathedObjects(objects, KX_IID_AND_OUT(&distinct));
}

#include "features/patterns/base/pattern_entities.h"

#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/topology_sets.h"
#include "idl/collections.h"
#include "objpaths/pathed_object.h"

namespace {

template <class Entity>
HRESULT ObjectOfOnly(const std::vector<Entity>& found, CCalvoraPvtFactory& factory,
                     IKxComponentOccurrence* occurrence, IDispatch** result) {
  KX_REQUIRE(found.size() == 1 && found.front(), E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory.GetObjectFactory(objects));
  return objects->ObjectFromEntity(found.front(), occurrence, KX_IID_AND_OUT(result));
}

}  // namespace

HRESULT KxGetPatternEntityObject(RDxNode* stored, CCalvoraPvtFactory& factory,
                                 IKxComponentOccurrence* occurrence, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(stored, E_FAIL);
  if (const auto* faces = KxMetaCast<RDxFaceSet>(stored)) {
    return ObjectOfOnly(faces->GetFaces(), factory, occurrence, result);
  }
  if (const auto* edges = KxMetaCast<RDxEdgeSet>(stored)) {
    return ObjectOfOnly(edges->GetEdges(), factory, occurrence, result);
  }
  return factory.GetObjectFromRefInContext(stored, occurrence, KX_IID_AND_OUT(result));
}

HRESULT KxDistinctFaceCollection(CCalvoraPvtFactory& factory, IUnknown* faces,
                                 CComPtr<ObjectCollection>& distinct) {
  distinct = nullptr;
  std::vector<FBxPathedObject> objects;
  KX_TRY(KxCollectDistinctPathedObjects(faces, objects));
  return factory.MakeCollectionFromPathedObjects(objects, KX_IID_AND_OUT(&distinct));
#include "core/factory/private_factory.h"
#include "dsgmodel/profile/loop3.h"
#include "dsgmodel/topology_sets.h"
#include "features/base/feature_owner.h"
#include "features/hub/part_features.h"

HRESULT KxGetPatternEntityObject(const KxFeatureOwner& owner, RDxNode* node, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(node, E_FAIL);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(owner.GetFactory(factory));
  IKxComponentOccurrence* occurrence = owner.Occurrence();
  MIxENTITY entity;
  if (const auto* edges = KxMetaCast<RDxEdgeSet>(node)) {
    const std::vector<MIxEDGE> found = edges->GetEdges();
    KX_REQUIRE(!found.empty(), E_FAIL);
    entity = found.front();
  } else if (const auto* faces = KxMetaCast<RDxFaceSet>(node)) {
    const std::vector<MIxFACE> found = faces->GetFaces();
    KX_REQUIRE(!found.empty(), E_FAIL);
    entity = found.front();
  }
  if (entity) {
    IKxObjectFactory* objects = nullptr;
    KX_TRY(factory->GetObjectFactory(objects));
    KX_REQUIRE(objects, E_FAIL);
    return objects->ObjectFromEntity(entity, occurrence, KX_IID_AND_OUT(result));
  }
  if (KxIsA<RDxLoop3>(node)) {
    const CComPtr<CKxPartFeatures> hub = factory->PerRepresentation<CKxPartFeatures>();
    KX_REQUIRE(hub, E_FAIL);
    return hub->GetPathObject(node, occurrence, KX_IID_AND_OUT(result));
  }
  return factory->GetObjectFromRefInContext(node, occurrence, KX_IID_AND_OUT(result));
}

#include "features/patterns/base/pattern_entities.h"

#include "apikit/object_factory.h"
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

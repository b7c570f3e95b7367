#pragma once

#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/ref_context_key.h"
#include "underlays/meshes/entity.h"

class CKxMeshFeature;

// The bodies of one mesh feature, in the host's order. Its entities carry the feature's
// occurrence.
class CKxMeshFeatureEntitiesEnumerator final
    : public KxAutomation<KxObject, MeshFeatureEntitiesEnumerator> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kMeshFeatureEntitiesEnumeratorObject; }

  CKxMeshFeature& Feature() const;

  HRESULT CollectBodies(std::vector<RDxMeshBody*>& bodies);
  HRESULT GetEntityObject(RDxMeshBody* body, IKxComponentOccurrence* occurrence,
                          CComPtr<CKxMeshFeatureEntity>& entity);
  HRESULT GetEntityInterface(RDxMeshBody* body, IKxComponentOccurrence* occurrence, REFIID iid,
                             void** result);

  HRESULT get_Count(LONG* count) override;
  HRESULT get_Item(LONG index, MeshFeatureEntity** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  KxCache<KxRefContextKey, CKxMeshFeatureEntity> entities_;
};

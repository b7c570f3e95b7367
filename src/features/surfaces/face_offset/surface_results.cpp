#include "features/surfaces/face_offset/surface_results.h"

#include "apikit/object_factory.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "core/model/health.h"
#include "dsgmodel/features/patterns/base/pattern.h"

// A feature that is gone has no health to tell.
HRESULT KxGetSurfaceFeatureHealthStatus(const RDxNode* feature, HealthStatusEnum* status) {
  KX_CLEAR_OUT(status);
  KX_REQUIRE(feature, E_FAIL);
  return KxGetValue(KxHealthStatusOf(*feature), status);
}

HRESULT KxGetBodyStateSetBodies(CKxPartFeatureBase& feature, RDxStateSlot<RDxBodyStateSet> slot,
                                bool healthy, SurfaceBodies** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* node = nullptr;
  KX_TRY(feature.GetFeature(node));
  KX_REQUIRE(!healthy || node->IsHealthy(), E_FAIL);
  RDxBodyStateSet* set = nullptr;
  KX_TRY(feature.GetState(slot, set));
  IKxObjectFactory* objects = nullptr;
  KX_TRY(feature.Factory()->GetObjectFactory(objects));
  KxObjectList items;
  for (const RDxBody* body : set->GetBodies()) {
    CComPtr<IUnknown> item;
    if (SUCCEEDED(objects->ObjectFromEntity(body->GetEntity(), feature.Occurrence(),
                                            KX_IID_AND_OUT(&item)))) {
      items.push_back(item);
    }
  }
  return items.empty() ? S_OK : KxMakeSurfaceBodiesEnumerator(items, result);
}

#include "features/surfaces/mid_surface/mid_surface_feature.h"
#include "apikit/argument_refusal.h"
#include "features/surfaces/mid_surface/mid_surface_feature_members.h"

#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "featsvc/feature_service.h"
#include "featsvc/surfaces/mid_surface_operations.h"
#include "features/surfaces/face_offset/surface_results.h"
#include "idl/collections.h"
#include "idl/topology.h"

template class CKxMidSurfaceOf<CKxPartFeatureBase>;

HRESULT CKxMidSurfaceFeatures::Add(LONG options, ObjectCollection* bodies,
                                   MidSurfaceFeature** result) {
  KX_CLEAR_OUT(result);
  std::vector<FBxPathedObject> paths;
  KX_TRY(KxReadMidSurfaceBodies(bodies, paths));
  KX_REQUIRE(KxHasDocument(Factory()), E_FAIL);
  // A part's takes its own bodies; an assembly's those that its occurrences show; each of this
  // document.
  for (const FBxPathedObject& body : paths) {
    if (Side().IsPart()) {
      KX_REQUIRE(body.Path().IsNull(),
                 KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kWrongKind,
                                  L"the part's own bodies"));
    } else {
      KX_REQUIRE(!body.Path().IsNull(),
                 KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kWrongKind,
                                  L"bodies seen through occurrences"));
    }
    KX_REQUIRE(KxIsObjectInDocument(body, Factory()),
               KxRefuseArgument(E_FAIL, L"bodies", KxArgumentFault::kOtherDocument));
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFeature* feature = nullptr;
  KX_TRY(service->MidSurfaces().CreateMidSurface(options, paths, feature));
  return WrapNewFeature(feature, result);
}

HRESULT CKxMidSurfaceFeatures::get__NewEnum(IUnknown** result) {
  if (!Side().IsPart()) {
    KX_CLEAR_OUT(result);
    return E_NOTIMPL;
  }
  return KxTwinFeatureCollection::get__NewEnum(result);
}

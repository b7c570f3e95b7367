#pragma once

// The members of CKxMidSurfaceOf, instantiated once for each base.

#include <vector>

#include "apikit/argument_refusal.h"
#include "core/arguments/objects.h"
#include "featsvc/feature_service.h"
#include "featsvc/surfaces/mid_surface_operations.h"
#include "features/surfaces/face_offset/surface_results.h"
#include "features/surfaces/mid_surface/mid_surface_feature.h"
#include "idl/collections.h"
#include "idl/topology.h"

// The bodies of a client's collection, in its order, one listed twice sent twice. Every item is
// checked before the host is asked, so a refused one changes nothing.
inline HRESULT KxReadMidSurfaceBodies(ObjectCollection* bodies,
                                      std::vector<FBxPathedObject>& paths) {
  KX_REQUIRE(bodies, KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kNotGiven));
  LONG count = 0;
  KX_TRY(bodies->get_Count(&count));
  KX_REQUIRE(count > 0, KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kEmpty));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(bodies->get_Item(index, &item));
    KX_REQUIRE(CComQIPtr<SurfaceBody>(item),
               KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kWrongKind));
    FBxPathedObject pathed;
    KX_TRY(KxRequirePathedObject(item, pathed));
    KX_REQUIRE(!pathed.IsNull(), E_FAIL);
    paths.push_back(std::move(pathed));
  }
  return S_OK;
}

template <class Base>
HRESULT CKxMidSurfaceOf<Base>::get_HealthStatus(HealthStatusEnum* status) {
  return KxGetSurfaceFeatureHealthStatus(this->GetInternalFeature(), status);
}

template <class Base>
HRESULT CKxMidSurfaceOf<Base>::get_InputBodies(SurfaceBodies** result) {
  return KxGetBodyStateSetBodies(*this, RDxMidSurfaceStates::kInputs, false, result);
}

template <class Base>
HRESULT CKxMidSurfaceOf<Base>::get_ResultBodies(SurfaceBodies** result) {
  return KxGetBodyStateSetBodies(*this, RDxMidSurfaceStates::kResults, true, result);
}

template <class Base>
HRESULT CKxMidSurfaceOf<Base>::SetInputBodies(ObjectCollection* bodies) {
  std::vector<FBxPathedObject> paths;
  KX_TRY(KxReadMidSurfaceBodies(bodies, paths));
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOfFeature(*this, service));
  RDxFeature* feature = nullptr;
  KX_TRY(this->GetFeature(feature));
  return service->MidSurfaces().SetMidSurfaceBodies(*feature, paths);
}

template <class Base>
HRESULT CKxMidSurfaceOf<Base>::get_Thicknesses(MidSurfaceThicknesses** result) {
  return KxHandOut(thicknesses_.GetOrCreate(*this), result);
}

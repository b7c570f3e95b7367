#include "features/surfaces/mid_surface/mid_surface_thicknesses.h"

#include "apikit/object_factory.h"
#include "core/factory/private_factory.h"
#include "featsvc/feature_service.h"
#include "features/base/part_feature_base.h"

CKxMidSurfaceThickness::CKxMidSurfaceThickness(CKxMidSurfaceThicknesses& list,
                                               const KxMidSurfaceThickness& value)
    : KxAutomation(list), value_(value) {}

HRESULT CKxMidSurfaceThickness::get_Thickness(double* thickness) {
  return KxGetValue(value_.thickness, thickness);
}

HRESULT CKxMidSurfaceThickness::get_SecondThickness(double* thickness) {
  return KxGetValue(value_.secondThickness, thickness);
}

HRESULT CKxMidSurfaceThickness::get_Face(IDispatch** face) {
  KX_CLEAR_OUT(face);
  KX_REQUIRE(Factory() && value_.face, E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  const auto& list = OwnerAs<CKxMidSurfaceThicknesses>();
  return objects->ObjectFromEntity(value_.face, list.Feature().Occurrence(), KX_IID_AND_OUT(face));
}

CKxMidSurfaceThicknesses::CKxMidSurfaceThicknesses(CKxPartFeatureBase& feature)
    : KxCollection(feature) {}

CKxPartFeatureBase& CKxMidSurfaceThicknesses::Feature() const {
  return OwnerAs<CKxPartFeatureBase>();
}

HRESULT CKxMidSurfaceThicknesses::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

// A feature without its bodies has none to list.
HRESULT CKxMidSurfaceThicknesses::ListItems(Entries& items) {
  RDxFeature* feature = Feature().GetInternalFeature();
  const RDxBodyStateSet* inputs =
      feature ? feature->GetState(RDxMidSurfaceStates::kInputs) : nullptr;
  if (!inputs) {
    return S_OK;
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOfFeature(Feature(), service));
  for (const RDxBody* body : inputs->GetBodies()) {
    if (!body || body->IsDeleted()) {
      continue;
    }
    const auto values = service->MidSurfaces().GetMidSurfaceThicknesses(*body);
    items.insert(items.end(), values.begin(), values.end());
  }
  return S_OK;
}

HRESULT CKxMidSurfaceThicknesses::WrapItem(const KxMidSurfaceThickness& value,
                                           MidSurfaceThickness** result) {
  return KxHandOut(KxNew<CKxMidSurfaceThickness>(*this, value), result);
}

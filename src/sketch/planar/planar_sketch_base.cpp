#include "sketch/planar/planar_sketch_base.h"

#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "idl/components.h"
#include "sketchsvc/state_operations.h"

HRESULT CKxPlanarSketchBase::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  const CComQIPtr<IKxComponentDocument> document(Factory()->DocumentSupport());
  KX_REQUIRE(document, E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(document->GetComponentDefinition(&definition));
  return KxHandOut(definition, result);
}

HRESULT CKxPlanarSketchBase::put_Visible(VARIANT_BOOL value) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_Visible(&current));
  const bool visible = value != VARIANT_FALSE;
  if (visible == (current != VARIANT_FALSE)) {
    return S_OK;
  }

  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->States().SetSketchVisible(*edit.node, visible);
}

HRESULT CKxPlanarSketchBase::Delete() {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  KX_REQUIRE(!edit.sketch->IsReferenceSketch(), E_UNEXPECTED);
  return edit.service->States().DeleteSketch(*edit.node);
}

HRESULT CKxPlanarSketchBase::get_Profiles(Profiles**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxPlanarSketchBase::get_ProjectedCuts(ProjectedCuts**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxPlanarSketchBase::ApplyOwnerOption(VARIANT_BOOL option) {
  return SetOption(&RDxSketchOptions::ownerOption, option != VARIANT_FALSE);
}

HRESULT CKxPlanarSketchBase::get_HealthStatus(HealthStatusEnum*) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxPlanarSketchBase::get_HasClientFeatureOwner(VARIANT_BOOL*) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxPlanarSketchBase::get_OwningClientFeature(ClientFeature**) {
  return KxNotYetAvailable("sketches");
}

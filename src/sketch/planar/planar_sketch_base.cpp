#include "sketch/planar/planar_sketch_base.h"

#include "asmmodel/assembly_service.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "core/model/health.h"
#include "core/model/owners.h"
#include "idl/components.h"
#include "paramcore/browser_util.h"
#include "sketch/cuts/projected_cuts.h"
#include "sketch/profiles/profiles.h"
#include "sketchsvc/state_operations.h"

HRESULT CKxPlanarSketchBase::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*Factory(), &definition));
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
  if (!InContext()) {
    return edit.service->States().SetSketchVisible(*edit.node, visible);
  }
  IKxAssemblyService* assembly = nullptr;
  FBxPath path;
  KX_TRY(GetViewingAssembly(assembly, path));
  return assembly->SetSketchVisible(*edit.node, path, visible);
}

HRESULT CKxPlanarSketchBase::Delete() {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  KX_REQUIRE(!edit.sketch->IsReferenceSketch(), E_UNEXPECTED);
  return edit.service->States().DeleteSketch(*edit.node);
}

HRESULT CKxPlanarSketchBase::get_Profiles(Profiles** result) {
  return KxHandOut(Child<CKxProfiles>(), result);
}

HRESULT CKxPlanarSketchBase::get_ProjectedCuts(ProjectedCuts** result) {
  return KxHandOut(Child<CKxProjectedCuts>(), result);
}

HRESULT CKxPlanarSketchBase::ApplyOwnerOption(VARIANT_BOOL option) {
  return SetOption(&RDxSketchOptions::ownerOption, option != VARIANT_FALSE);
}

HRESULT CKxPlanarSketchBase::get_HealthStatus(HealthStatusEnum* value) {
  KX_TRY(KxGetValue(kUnknownHealth, value));
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  const bool reached = RDxBrowserUtil::IsAnyNodeAboveStopNode(*NodeAs<RDxNode>());
  return KxGetValue(reached ? KxHealthStatusOf(*sketch) : kBeyondStopNodeHealth, value);
}

HRESULT CKxPlanarSketchBase::get_HasClientFeatureOwner(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxNode* node = nullptr;
  KX_TRY(GetNode(node));
  return KxGetFlag(KxHasBrowserClientFeatureAttr(node), value);
}

HRESULT CKxPlanarSketchBase::get_OwningClientFeature(PartFeature** result) {
  KX_CLEAR_OUT(result);
  RDxNode* node = nullptr;
  KX_TRY(GetNode(node));
  return KxGetOwningClientFeatureObject(node, *Factory(), Occurrence(), result);
}

// The states of a sketch on a plane, and its relations to the rest of the model.

#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "sketch/planar/placed_sketch_base.h"
#include "sketchsvc/state_operations.h"

using CKxPlacedSketch = CKxPlanarSketchAndBlockDefinitionBase;

HRESULT CKxPlacedSketch::get_Visible(VARIANT_BOOL* value) {
  return CKxSketchBase::get_Visible(value);
}

HRESULT CKxPlacedSketch::get_Adaptive(VARIANT_BOOL* value) {
  return GetSketchFlag(&RDxSketch::IsAdaptive, value);
}

HRESULT CKxPlacedSketch::put_Adaptive(VARIANT_BOOL value) {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  const bool adaptive = value != VARIANT_FALSE;
  if (edit.sketch->IsAdaptive() == adaptive) {
    return S_OK;
  }
  return edit.service->States().SetSketchAdaptive(*edit.sketch, adaptive);
}

HRESULT CKxPlacedSketch::get_StateFlag(VARIANT_BOOL* value) {
  return GetSketchFlag(&RDxSketch::IsStateOn, value);
}

HRESULT CKxPlacedSketch::put_StateFlag(VARIANT_BOOL value) {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->States().SetStateFlag(*edit.sketch, value != VARIANT_FALSE);
}

HRESULT CKxPlacedSketch::get_Exported(VARIANT_BOOL*) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxPlacedSketch::put_Exported(VARIANT_BOOL) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxPlacedSketch::get_Reference(VARIANT_BOOL* value) {
  return GetSketchFlag(&RDxSketch::IsReferenceSketch, value);
}

HRESULT CKxPlacedSketch::get_Consumed(VARIANT_BOOL*) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxPlacedSketch::get_Dependents(ObjectsEnumerator**) {
  return KxNotYetAvailable("sketches");
}

HRESULT CKxPlacedSketch::get_SourceSketch(PlanarSketch** result) {
  KX_CLEAR_OUT(result);
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  KX_REQUIRE(!sketch->IsFPTransCopiedSketch(), KxNotYetAvailable("sheet metal"));
  return sketch->IsReferenceSketch() ? KxNotYetAvailable("components") : S_OK;
}

HRESULT CKxPlacedSketch::SketchServiceOperation45() {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->States().UpdateDependents(*edit.sketch);
}

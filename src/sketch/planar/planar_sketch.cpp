#include "sketch/planar/planar_sketch.h"
#include "components/derived/derived_part_components.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/objects.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "core/model/owners.h"
#include "idl/components.h"
#include "sketch/images/sketch_images.h"
#include "sketchsvc/state_operations.h"

namespace {

bool AreOfOneClientFeature(const RDxNodes& features) {
  return std::ranges::all_of(features, [&](const RDxNode* feature) {
    return KxHasBrowserClientFeatureAttr(feature) &&
           KxGetBrowserParent(feature) == KxGetBrowserParent(features.front());
  });
}

}  // namespace

HRESULT CKxPlanarSketch::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<ComponentDefinition> parent;
  KX_TRY(KxGetFeatureParent(*Factory(), Representation(), &parent));
  return KxHandOut(parent, result);
}

HRESULT CKxPlanarSketch::Delete() {
  const auto* sketch = NodeAs<RDxSketch>();
  KX_REQUIRE(!KxHasBrowserClientFeatureAttr(sketch) || sketch->IsReferenceSketch(), E_FAIL);
  return CKxPlanarSketchBase::Delete();
}

HRESULT CKxPlanarSketch::get_SketchImages(SketchImages** result) {
  return KxHandOut(Child<CKxSketchImages>(), result);
}

HRESULT CKxPlanarSketch::get_Shared(VARIANT_BOOL* value) {
  return GetSketchFlag(&RDxNode::IsShared, value);
}

HRESULT CKxPlanarSketch::put_Shared(VARIANT_BOOL value) {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  const RDxNodes users = edit.sketch->GetUsers();
  const bool shared = value != VARIANT_FALSE;
  KX_REQUIRE(!users.empty(), KxFailBecause(E_FAIL, L"no feature uses the sketch"));
  KX_REQUIRE(shared || users.size() == 1 || AreOfOneClientFeature(users),
             KxFailBecause(E_FAIL, L"Shared stays on while more than one feature uses the sketch"));
  if (edit.sketch->IsShared() == shared) {
    return S_OK;
  }
  return edit.service->States().SetSketchShared(*edit.sketch, shared);
}

HRESULT CKxPlanarSketch::get_ReferenceComponent(ReferenceComponent** result) {
  KX_CLEAR_OUT(result);
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  KX_REQUIRE(sketch->IsReferenceSketch() && Factory(), S_OK);
  return KxGetReferenceComponentOf(*Factory(), *sketch, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxPlanarSketch::SketchServiceOperation51(LONG value) {
  KX_REQUIRE(value != 0,
             KxRefuseArgument(E_FAIL, L"value", KxArgumentFault::kOutOfRange, L"any number but 0"));
  return SetOption(&RDxSketchOptions::number, value);
}

HRESULT CKxPlanarSketch::SketchServiceOperation50(VARIANT_BOOL value) {
  return SetOption(&RDxSketchOptions::flag, value != VARIANT_FALSE);
}

HRESULT CKxPlanarSketch::get_IsFPTransSourceSketch(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_FAIL);
  return GetSketchFlag(&RDxPlanarSketch::IsFPTransSourceSketch, value);
}

HRESULT CKxPlanarSketch::put_IsFPTransSourceSketch(VARIANT_BOOL value) {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  if (edit.sketch->IsFPTransSourceSketch() == (value != VARIANT_FALSE)) {
    return S_OK;
  }

  RDxAligner* aligner = nullptr;
  CComPtr<IDispatch> definition;
  KX_TRY(GetAligner(aligner));
  KX_REQUIRE(UTxUtil::GetPartRepID() == kNoPartRepID,
             KxFailBecause(E_FAIL, L"a representation of the part is active"));
  KX_TRY(CKxPlanarSketchBase::get_Parent(&definition));
  KX_REQUIRE(KxAnswersAny<IKxRepresentedDefinition>(definition),
             KxFailBecause(E_FAIL, L"the sketch is not of a part"));
  return edit.service->States().ToggleFPTransSource(*edit.sketch);
}

HRESULT CKxPlanarSketch::get_CheckSumValue(LONG* value) {
  KX_CLEAR_OUT(value);
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  return KxGetValue(static_cast<LONG>(sketch->GetCheckSumValue()), value);
}

HRESULT CKxPlanarSketch::FPTransCopiedSketchOperation() {
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  KX_REQUIRE(sketch->IsFPTransCopiedSketch(), E_FAIL);
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->States().UpdateFPTransCopy(*edit.sketch);
}

// What a sketch has as a whole: its name, its states and whether it is open for editing.

#include <string>

#include "apikit/get_value.h"
#include "platform/atl/com_bstr.h"
#include "sketch/base/constraint_status.h"
#include "sketch/base/sketch_base.h"
#include "sketchsvc/entity_operations.h"
#include "sketchsvc/state_operations.h"

HRESULT CKxSketchBase::BeginEdit(KxSketchEdit& edit) {
  KX_TRY(RequireInternalSketch(edit.sketch));
  KX_TRY(GetNode(edit.node));
  return GetSketchService(edit.service);
}

HRESULT CKxSketchBase::GetSketchFlag(bool (RDxPlanarSketch::*query)() const, VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  return KxGetFlag((sketch->*query)(), value);
}

HRESULT CKxSketchBase::GetNodeName(BSTR* name) const {
  KX_CLEAR_OUT(name);
  RDxNode* node = nullptr;
  KX_TRY(GetNode(node));
  return node->GetName().empty() ? S_OK : CopyToBstr(node->GetName(), name);
}

HRESULT CKxSketchBase::ChangeNodeName(BSTR name) {
  const auto* node = NodeAs<RDxNode>();
  return name && node && node->GetName() == BstrView(name) ? S_OK : put_Name(name);
}

HRESULT CKxSketchBase::put_Name(BSTR name) {
  KX_REQUIRE(name, E_INVALIDARG);
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->States().RenameSketch(*edit.node, std::wstring(BstrView(name)));
}

HRESULT CKxSketchBase::get_Visible(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_FAIL);
  *value = VARIANT_FALSE;
  RDxNode* node = nullptr;
  KX_TRY(GetNode(node));
  return KxGetFlag(node->IsSceneVisible(), value);
}

HRESULT CKxSketchBase::Edit() {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->States().EditSketch(*edit.node);
}

HRESULT CKxSketchBase::ExitEdit() {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->States().ExitSketchEdit(*edit.node);
}

HRESULT CKxSketchBase::get_DatabaseState(LONG* value) {
  KX_CLEAR_OUT(value);
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return KxGetValue(edit.service->Entities().GetDatabaseState(*edit.sketch), value);
}

HRESULT CKxSketchBase::put_DatabaseState(LONG value) {
  const LONG state = value == VARIANT_TRUE ? kSketchState : value;
  KX_REQUIRE(state == 0 || state == kSketchState, E_INVALIDARG);
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->Entities().SetDatabaseState(*edit.sketch, state);
}

HRESULT CKxSketchBase::get_ConstraintStatus(SketchConstraintStatusEnum* value) {
  KX_TRY(KxGetValue(kConstraintStatusUnknown, value));
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  return KxGetValue(KxToConstraintStatus(sketch->GetConstraintState()), value);
}

HRESULT CKxSketchBase::get_DeferUpdates(VARIANT_BOOL* value) {
  return GetSketchFlag(&RDxSketch::IsDeferUpdate, value);
}

HRESULT CKxSketchBase::put_DeferUpdates(VARIANT_BOOL value) {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->States().SetDeferUpdate(*edit.sketch, value != VARIANT_FALSE);
}

HRESULT CKxSketchBase::SketchServiceOperation49() {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->States().UpdateSketch(*edit.sketch);
}

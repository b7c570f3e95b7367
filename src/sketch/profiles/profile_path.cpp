#include "sketch/profiles/profile_path.h"

#include "core/arguments/input_ids.h"
#include "core/factory/private_factory.h"
#include "sketch/profiles/profile.h"
#include "sketchsvc/profile_operations.h"

HRESULT CKxProfilePath::get_Parent(Profile** result) {
  return KxHandOut(&GetOwnerProfile(), result);
}

HRESULT CKxProfilePath::get_Count(LONG* count) {
  return IsTextPath() ? KxGetValue(0, count) : GetCount(count);
}

HRESULT CKxProfilePath::get_Closed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxLoop* loop = nullptr;
  KX_TRY(GetNode(loop));
  return KxGetFlag(loop->IsClosed(), value);
}

HRESULT CKxProfilePath::get_AddsMaterial(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  if (IsTextPath()) {
    return KxGetFlag(true, value);
  }
  RDxLoop* loop = nullptr;
  KX_TRY(GetNode(loop));
  return KxGetFlag(loop->AddsMaterial(), value);
}

HRESULT CKxProfilePath::put_AddsMaterial(VARIANT_BOOL value) {
  const bool addsMaterial = value != VARIANT_FALSE;
  if (IsTextPath()) {
    return addsMaterial ? S_OK : E_FAIL;
  }
  RDxLoop* loop = nullptr;
  RDxSketch2dGeomTraverser* profile = nullptr;
  IKxSketchProfileOperations* operations = nullptr;
  KX_TRY(GetNode(loop));
  KX_TRY(GetOwnerProfile().BeginEdit(profile, operations));
  return operations->SetLoopAddsMaterial(*loop, addsMaterial);
}

HRESULT CKxProfilePath::Delete() {
  RDxSketch2dGeomTraverser* profile = nullptr;
  IKxSketchProfileOperations* operations = nullptr;
  KX_TRY(GetOwnerProfile().BeginEdit(profile, operations));
  if (auto* text = NodeAs<RDxString>()) {
    return operations->RemoveStringFromProfile(*profile, *text);
  }
  RDxLoop* loop = nullptr;
  KX_TRY(GetNode(loop));
  return operations->RemoveLoopFromProfile(*loop);
}

HRESULT CKxProfilePath::get_TextBox(TextBox** result) {
  KX_CLEAR_OUT(result);
  auto* text = NodeAs<RDxString>();
  return text ? Factory()->GetObjectFromRefInContext(text, Occurrence(), kTextBoxId,
                                                     reinterpret_cast<void**>(result))
              : S_OK;
}

HRESULT CKxProfilePath::get_IsTextPath(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  return KxGetFlag(IsTextPath(), value);
}

CKxProfile& CKxProfilePath::GetOwnerProfile() const {
  return OwnerAs<CKxProfile>();
}

CComPtr<CKxProfileEntity> CKxProfilePath::GetOrCreateEntityObject(RDxCurve2Traversal& traversal) {
  return entities_.GetOrCreate(&traversal, *this, &traversal, Occurrence());
}

HRESULT CKxProfilePath::ListItems(RDxTraversals& traversals) {
  RDxLoop* loop = nullptr;
  KX_TRY(GetNode(loop));
  traversals = loop->GetTraversals();
  return S_OK;
}

HRESULT CKxProfilePath::WrapItem(RDxCurve2Traversal* const& traversal, ProfileEntity** result) {
  return KxHandOut(GetOrCreateEntityObject(*traversal), result);
}

HRESULT CKxProfilePath::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxNode* path = nullptr;
  KX_TRY(GetNode(path));
  const CComPtr<CKxProfile> profile = GetOwnerProfile().GetNativeProfile();
  KX_REQUIRE(profile, E_FAIL);
  return KxHandOut(profile->GetOrCreatePathObject(*path), result);
}

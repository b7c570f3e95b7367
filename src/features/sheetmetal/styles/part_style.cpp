#include "features/sheetmetal/styles/part_style.h"

#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/feature_base.h"
#include "platform/atl/com_bstr.h"

namespace {

constexpr LONG kLibraryMayBeSavedToOnlyByName = 2;
constexpr LONG kLibraryMayBeTakenFrom = 4;

}  // namespace

HRESULT CKxPartStyleBase::GetStyle(RDxNode*& style, IKxSheetMetalStyleOperations*& operations) {
  style = NodeAs<RDxNode>();
  KX_REQUIRE(style, E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Factory(), service));
  operations = &service->Styles();
  return S_OK;
}

HRESULT CKxPartStyleBase::GetStatus(MBxStyleStatus& status) {
  if (const auto* rule = NodeAs<MBxSheetMetalRuleStyle>()) {
    status = rule->GetStatus();
    return S_OK;
  }
  const auto* unfold = NodeAs<MBxSheetMetalUnfoldStyle>();
  KX_REQUIRE(unfold, KxFailGone());
  status = unfold->GetStatus();
  return S_OK;
}

HRESULT CKxPartStyleBase::RequireInDocument(RDxNode*& style,
                                            IKxSheetMetalStyleOperations*& operations) {
  KX_TRY(GetStyle(style, operations));
  MBxStyleStatus status;
  KX_TRY(GetStatus(status));
  return status.cached ? S_OK : E_FAIL;
}

HRESULT CKxPartStyleBase::GetText(const std::wstring& text, BSTR* result) {
  KX_CLEAR_OUT(result);
  return CopyToBstr(text, result);
}

HRESULT CKxPartStyleBase::ReadName(BSTR name, std::wstring& text) {
  KX_REQUIRE(name, E_INVALIDARG);
  text = BstrView(name);
  return S_OK;
}

HRESULT CKxPartStyleBase::TransientKeyImpl(ULONG* result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

HRESULT CKxPartStyleBase::get_Reserved(IDispatch** reserved) {
  KX_CLEAR_OUT(reserved);
  return E_FAIL;
}

HRESULT CKxPartStyleBase::get_Name(BSTR* name) {
  // A style answers a missing out pointer as it answers a missing style.
  KX_REQUIRE(name, E_FAIL);
  *name = nullptr;
  const RDxNode* style = NodeAs<RDxNode>();
  KX_REQUIRE(style, KxFailGone());
  return style->GetName().empty() ? S_OK : GetText(style->GetName(), name);
}

HRESULT CKxPartStyleBase::get_InternalName(BSTR* name) {
  KX_CLEAR_OUT(name);
  MBxStyleStatus status;
  KX_TRY(GetStatus(status));
  return GetText(status.internalName, name);
}

HRESULT CKxPartStyleBase::get_InUse(VARIANT_BOOL* inUse) {
  KX_CLEAR_OUT(inUse);
  const RDxNode* style = NodeAs<RDxNode>();
  KX_REQUIRE(style, KxFailGone());
  return KxGetFlag(MBxStyleUseCount(*style) >= 1, inUse);
}

HRESULT CKxPartStyleBase::Delete() {
  RDxNode* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(RequireInDocument(style, operations));
  return operations->DeleteStyle(*style);
}

HRESULT CKxPartStyleBase::get_StyleLocation(StyleLocationEnum* location) {
  KX_CLEAR_OUT(location);
  RDxNode* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetStyle(style, operations));
  MBxStyleStatus status;
  KX_TRY(GetStatus(status));
  if (!status.cached) {
    return KxGetValue(kLibraryStyleLocation, location);
  }
  return KxGetValue(operations->FindTwin(*style) ? kBothStyleLocation : kLocalStyleLocation,
                    location);
}

HRESULT CKxPartStyleBase::get_UpToDate(VARIANT_BOOL* upToDate) {
  KX_CLEAR_OUT(upToDate);
  RDxNode* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetStyle(style, operations));
  MBxStyleStatus status;
  KX_TRY(GetStatus(status));
  if (status.cached && status.updateStatus != 0) {
    // An edited style is behind the library's only while the library has one of its name.
    return KxGetFlag(status.updateStatus == 2 && !operations->FindTwin(*style), upToDate);
  }
  return KxGetFlag(true, upToDate);
}

HRESULT CKxPartStyleBase::SaveToGlobal() {
  RDxNode* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetStyle(style, operations));
  StyleLocationEnum location = {};
  KX_TRY(get_StyleLocation(&location));
  KX_REQUIRE(location != kLibraryStyleLocation, E_FAIL);
  const LONG options = operations->GetFolderOptions();
  const bool byNameOnly = (options & kLibraryMayBeSavedToOnlyByName) != 0;
  KX_REQUIRE(!(location == kLocalStyleLocation && byNameOnly), E_FAIL);
  VARIANT_BOOL upToDate = VARIANT_FALSE;
  KX_TRY(get_UpToDate(&upToDate));
  KX_REQUIRE(!(upToDate && (location == kBothStyleLocation || byNameOnly)), E_FAIL);
  return operations->SaveStyleToGlobal(*style);
}

HRESULT CKxPartStyleBase::UpdateFromGlobal() {
  RDxNode* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetStyle(style, operations));
  KX_REQUIRE(operations->GetFolderOptions() & kLibraryMayBeTakenFrom, E_FAIL);
  VARIANT_BOOL upToDate = VARIANT_FALSE;
  KX_TRY(get_UpToDate(&upToDate));
  StyleLocationEnum location = {};
  KX_TRY(get_StyleLocation(&location));
  if (upToDate) {
    return location == kBothStyleLocation ? S_OK : E_FAIL;
  }
  return operations->UpdateStyleFromGlobal(*style);
}

HRESULT CKxPartStyleBase::CopyToDocument(Style** result) {
  KX_CLEAR_OUT(result);
  RDxNode* style = nullptr;
  IKxSheetMetalStyleOperations* operations = nullptr;
  KX_TRY(GetStyle(style, operations));
  KX_REQUIRE(operations->GetFolderOptions() & kLibraryMayBeTakenFrom, E_FAIL);
  MBxStyleStatus status;
  KX_TRY(GetStatus(status));
  KX_REQUIRE(!status.cached, E_FAIL);
  RDxNode* copy = nullptr;
  KX_TRY(operations->CopyStyleToDocument(*style, copy));
  KX_REQUIRE(copy, E_FAIL);
  return WrapStyle(*copy, KX_IID_AND_OUT(result));
}

HRESULT CKxPartStyleBase::get_StyleType(StyleTypeEnum* type) {
  return KxGetValue(static_cast<StyleTypeEnum>(StyleTypeCode()), type);
}

HRESULT CKxPartStyleBase::get_Description(BSTR* description) {
  KX_CLEAR_OUT(description);
  MBxStyleStatus status;
  KX_TRY(GetStatus(status));
  return GetText(status.description, description);
}

HRESULT CKxPartStyleBase::ReservedMethod() {
  return E_NOTIMPL;
}

HRESULT CKxPartStyleBase::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  KX_REQUIRE(NodeAs<RDxNode>(), KxFailGone());
  return OwnerAs<KxObject>().QueryInterface(KX_IID_AND_OUT(parent));
}

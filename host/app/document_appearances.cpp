// The members through which scripts reach a part's appearances.

#include "app/document.h"
#include "app/document_content.h"

#include "dsgmodel/body.h"
#include "featsvc/appearances.h"
#include "idl/topology.h"
#include "platform/atl/com_bstr.h"

namespace {

IKxAppearanceService* AppearancesOf(KxDocumentContent* content) {
  return content ? content->database.Interfaces().Find<IKxAppearanceService>() : nullptr;
}

}  // namespace

HRESULT CKxDocument::GetAppearance(BSTR name, Asset** result) {
  KX_CLEAR_OUT(result);
  IKxAppearanceService* appearances = AppearancesOf(content_.get());
  KX_REQUIRE(appearances, E_FAIL);
  return appearances->GetAppearance(std::wstring(BstrView(name)), result);
}

HRESULT CKxDocument::GetMarkStyle(BSTR name, Asset** result) {
  KX_CLEAR_OUT(result);
  IKxAppearanceService* appearances = AppearancesOf(content_.get());
  KX_REQUIRE(appearances, E_FAIL);
  return appearances->GetMarkStyle(std::wstring(BstrView(name)), result);
}

HRESULT CKxDocument::SetBodyAppearance(SurfaceBody* body, Asset* appearance) {
  IKxAppearanceService* appearances = AppearancesOf(content_.get());
  KX_REQUIRE(appearances, E_FAIL);
  RDxBody* node = KxBodyOfObject(body);
  KX_REQUIRE(node && node->Database() == &content_->database, E_INVALIDARG);
  std::wstring name;
  if (appearance) {
    KX_TRY(appearances->ReadAppearanceName(appearance, name));
  }
  return node->Transact(L"Change Appearance", [&] { node->SetAppearanceName(name); });
}

// The members through which scripts reach a part's appearances.

#include "apikit/argument_refusal.h"
#include "apikit/gone.h"
#include "app/document.h"
#include "app/document_content.h"

#include <span>

#include "apikit/argument_refusal.h"
#include "apikit/assets.h"
#include "apikit/call_boundary.h"
#include "apikit/make_object.h"
#include "compsvc/finish_util.h"

#include "dsgmodel/body.h"
#include "featsvc/appearances.h"
#include "idl/topology.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// Accepts null content. The service is looked up among the database's interfaces, not in a field
// of the content, and a document without one yields null, which the callers turn into E_FAIL.
IKxAppearanceService* AppearancesOf(KxDocumentContent* content) {
  return content ? content->database.Interfaces().Find<IKxAppearanceService>() : nullptr;
}

// A name that the library holds no `kind` of.
HRESULT RefuseName(const std::wstring& name, std::wstring_view kind) {
  // For the name Foo and the kind appearance, the message reads: name "Foo" is no appearance of
  // the library.
  return KxFailBecause(E_INVALIDARG,
                       L"name \"" + name + L"\" is no " + std::wstring(kind) + L" of the library");
}

}  // namespace

// The name is tested before the service is asked, so that an unknown one is refused with a message
// that quotes it.
HRESULT CKxDocument::GetAppearance(BSTR name, Asset** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireOpen());
  IKxAppearanceService* appearances = AppearancesOf(content_.get());
  KX_REQUIRE(appearances, E_FAIL);
  const std::wstring text(BstrView(name));
  KX_REQUIRE(KxIsAppearanceName(text), RefuseName(text, L"appearance"));
  return appearances->GetAppearance(text, result);
}

HRESULT CKxDocument::GetMarkStyle(BSTR name, Asset** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireOpen());
  IKxAppearanceService* appearances = AppearancesOf(content_.get());
  KX_REQUIRE(appearances, E_FAIL);
  const std::wstring text(BstrView(name));
  KX_REQUIRE(KxIsMarkStyleName(text), RefuseName(text, L"mark style"));
  return appearances->GetMarkStyle(text, result);
}

// The tests run from the general to the particular. A null body is reported as not given before
// the missing node could report it as the wrong kind.
HRESULT CKxDocument::SetBodyAppearance(SurfaceBody* body, Asset* appearance) {
  KX_TRY(RequireOpen());
  IKxAppearanceService* appearances = AppearancesOf(content_.get());
  KX_REQUIRE(appearances, E_FAIL);
  RDxBody* node = KxBodyOfObject(body);
  KX_REQUIRE(body, KxRefuseArgument(E_INVALIDARG, L"body", KxArgumentFault::kNotGiven));
  KX_REQUIRE(node, KxRefuseArgument(E_INVALIDARG, L"body", KxArgumentFault::kWrongKind,
                                    L"a solid body of a part"));
  // The transaction below runs on the body's own node, so without this test a call on one document
  // would change another.
  KX_REQUIRE(node->Database() == &content_->database,
             KxRefuseArgument(E_INVALIDARG, L"body", KxArgumentFault::kOtherDocument));
  std::wstring name;
  // A null appearance skips the reading and leaves the name empty, and the body is then given that
  // empty name.
  if (appearance) {
    KX_TRY(appearances->ReadAppearanceName(appearance, name, L"appearance"));
  }
  return node->Transact(L"Change Appearance", [&] { node->SetAppearanceName(name); });
}

namespace {

// The appearances of a part, by name or by position.
class CKxDocumentAssets final : public KxHostObject<IKxAssets> {
 public:
  explicit CKxDocumentAssets(HostDocument* document) : document_(document) {}

  // Counts the library's names and does not ask the document, so it answers even after the
  // document is closed; Item then fails.
  HRESULT GetCount(LONG* count) override {
    KX_CLEAR_OUT(count);
    *count = static_cast<LONG>(KxAppearanceNames().size());
    return S_OK;
  }

  // Text is taken as a name, anything else as a position counted from 1. The number 2 thus gives
  // names[1], while the text "2" is looked up as a name.
  HRESULT Item(const VARIANT& key, Asset** asset) override {
    KX_CLEAR_OUT(asset);
    if (key.vt == VT_BSTR) {
      return document_->GetAppearance(key.bstrVal, asset);
    }
    CComVariant index;
    KX_REQUIRE(SUCCEEDED(index.ChangeType(VT_I4, &key)), E_INVALIDARG);
    const std::span<const std::wstring_view> names = KxAppearanceNames();
    KX_TRY(KxRequirePosition(index.lVal, names.size(), L"index"));
    CComBSTR name;
    // Goes back through the document by name, so that both kinds of key meet the same tests.
    KX_TRY(CopyToBstr(names[index.lVal - 1], &name));
    return document_->GetAppearance(name, asset);
  }

 private:
  const CComPtr<HostDocument> document_;
};

}  // namespace

HRESULT CKxDocument::GetAppearanceAssets(IKxAssets** assets) {
  KX_CLEAR_OUT(assets);
  KX_TRY(RequireOpen());
  // Fails here if the document has no appearance service, rather than handing out a list whose
  // items would all fail.
  KX_REQUIRE(AppearancesOf(content_.get()), E_FAIL);
  return KxCreate<CKxDocumentAssets>(assets, static_cast<HostDocument*>(this));
}

HRESULT CKxDocument::get_FinishEnvironment(VARIANT_BOOL* enabled) {
  KX_CLEAR_OUT(enabled);
  KX_REQUIRE(content_, KxFailClosed());
  *enabled = CMxFinishUtil::IsEnvEnabled(content_->database) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

// Any nonzero value switches it on, not only VARIANT_TRUE, which is -1.
HRESULT CKxDocument::put_FinishEnvironment(VARIANT_BOOL enabled) {
  KX_REQUIRE(content_, KxFailClosed());
  CMxFinishUtil::SetEnvEnabled(content_->database, enabled != VARIANT_FALSE);
  return S_OK;
}

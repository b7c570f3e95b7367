#include "app/application.h"

#include "apikit/argument_refusal.h"
#include "apikit/name_value_map.h"
#include "apikit/object_collection.h"
#include "app/asset_library.h"
#include "app/document.h"
#include "app/library.h"
#include "cloudsvc/scan_files.h"
#include "compmodel/design_view_util.h"
#include "compmodel/exports.h"
#include "compmodel/imports.h"
#include "paramcore/parameters/workbook.h"
#include "topomatch/thread_tables.h"

namespace {

CKxApplication* running = nullptr;

// An installed add-in, whose code first runs when it is activated.
class CKxAddIn final : public KxHostObject<IKxAddIn> {
 public:
  explicit CKxAddIn(CKxApplication::AddInActivator activator) : activator_(std::move(activator)) {}

  bool IsActivated() override { return activated_; }

  HRESULT Activate() override {
    KX_REQUIRE(!activated_, S_FALSE);
    KX_TRY(activator_(&automation_));
    activated_ = true;
    return S_OK;
  }

  HRESULT GetAutomation(IUnknown** automation) override { return automation_.CopyTo(automation); }

 private:
  CKxApplication::AddInActivator activator_;
  CComPtr<IUnknown> automation_;
  bool activated_ = false;
};

}  // namespace

HRESULT KxUtil::GetApplication(REFIID iid, void** application) {
  return KxHandOut(running, iid, application);
}

HRESULT CKxApplication::Start(CComPtr<CKxApplication>& application) {
  if (running) {
    application = running;
    return S_OK;
  }
  const CComPtr<CKxApplication> started = KxNew<CKxApplication>();
  KX_REQUIRE(started, E_OUTOFMEMORY);
  KX_TRY(started->BindPrivateFactory());
  application = started;
  return S_OK;
}

CKxApplication::CKxApplication() {
  NMxInstallThreadTables();
  KxInstallDesignViewUtil();
  KxInstallImportService();
  KxInstallExportService();
  running = this;
}

CKxApplication::~CKxApplication() {
  RDxWorkbook::CloseAll();
  RDxForeignFile::ForgetAll();
  RDxScanFile::ForgetAll();
  RDxExchangeItem::ForgetAll();
  running = nullptr;
}

HRESULT CKxApplication::BindPrivateFactory() {
  KX_TRY(KxLibrary::CreateInstance(kApplicationCalvoraPvtFactoryClass, KX_IID_AND_OUT(&factory_)));
  return factory_->BindApplication(true, Identity());
}

HRESULT CKxApplication::NewDocument(KxDocumentType type, KxHostMode mode, HostDocument** document) {
  KX_CLEAR_OUT(document);
  const CComPtr<CKxDocument> made = KxNew<CKxDocument>(*this, type, mode);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(KxCatchAllocation([&] { return made->Open(); }));
  return KxHandOut(made, document);
}

HRESULT CKxApplication::InstallAddIn(REFCLSID classId, AddInActivator activator) {
  return KxCreate<CKxAddIn>(&addIns_[classId], std::move(activator));
}

HRESULT CKxApplication::NewEdgeCollection(EdgeCollectionEnum kind, EdgeCollection** collection) {
  KX_CLEAR_OUT(collection);
  KX_REQUIRE(kind >= kChainEdgeCollection && kind <= kPlainEdgeCollection,
             KxRefuseArgument(E_INVALIDARG, L"kind", KxArgumentFault::kUnknownCode));
  return KxCreate<CKxEdgeCollection>(collection, KxObjectList(), kind);
}

HRESULT CKxApplication::NewFaceCollection(FaceCollection** collection) {
  return KxCreate<CKxFaceCollection>(collection);
}

HRESULT CKxApplication::NewNameValueMap(NameValueMap** map) {
  return KxCreate<CKxNameValueMap>(map);
}

HRESULT CKxApplication::FindAddIn(REFCLSID classId, IKxAddIn** addIn) {
  const auto found = addIns_.find(classId);
  return KxHandOut(found == addIns_.end() ? nullptr : found->second.p, addIn);
}

// The library keeps nothing, so each client may have one of its own.
HRESULT CKxApplication::GetAssetLibrary(IKxAssetLibrary** library) {
  return KxCreate<CKxAssetLibrary>(library);
}

HRESULT CKxApplication::NewPart(HostDocument** document) {
  return NewDocument(KxDocumentType::kPart, KxHostMode::kFull, document);
}

HRESULT CKxApplication::NewSheetMetalPart(HostDocument** document) {
  KX_CLEAR_OUT(document);
  const CComPtr<CKxDocument> made =
      KxNew<CKxDocument>(*this, KxDocumentType::kPart, KxHostMode::kFull);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->SetSubType(kSheetMetalSubType);
  KX_TRY(KxCatchAllocation([&] { return made->Open(); }));
  return KxHandOut(made, document);
}

HRESULT CKxApplication::NewAssembly(HostDocument** document) {
  return NewDocument(KxDocumentType::kAssembly, KxHostMode::kFull, document);
}

HRESULT CKxApplication::NewDrawing(HostDocument** document) {
  return NewDocument(KxDocumentType::kDrawing, KxHostMode::kFull, document);
}

HRESULT CKxApplication::NewCollection(ObjectCollection** collection) {
  return KxCreate<CKxObjectCollection>(collection);
}

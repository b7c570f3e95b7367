#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/private_factory.h"
#include "apikit/sheet_metal_factory.h"
#include "app/document.h"
#include "app/document_content.h"
#include "basekit/part_representation.h"

namespace {

// The flat pattern of a sheet-metal part, as scripts reach it.
class CKxHostFlatPattern final : public KxHostObject<HostFlatPattern> {
 public:
  explicit CKxHostFlatPattern(CKxDocument& document) : document_(&document) {}

  HRESULT get_PartFeatures(IDispatch** result) override {
    return document_->GetFlatPatternFeatures(result);
  }
  HRESULT get_MassProperties(IDispatch** result) override {
    return document_->GetFlatPatternMass(result);
  }

 private:
  const CComPtr<CKxDocument> document_;
};

// Puts the API in the flat pattern's representation for the length of a call.
class FlatPatternScope {
 public:
  FlatPatternScope() : before_(UTxUtil::GetPartRepID()) {
    UTxUtil::SetPartRepID(kFlatPatternRepID);
  }
  ~FlatPatternScope() { UTxUtil::SetPartRepID(before_); }
  FlatPatternScope(const FlatPatternScope&) = delete;
  FlatPatternScope& operator=(const FlatPatternScope&) = delete;

 private:
  const UTxPartRepID before_;
};

// S_OK for an open sheet-metal part; else E_FAIL, saying which it is not.
HRESULT RequireSheetMetal(const GUID& subType) {
  KX_REQUIRE(subType == kSheetMetalSubType,
             KxFailBecause(E_FAIL, L"the document is not a sheet-metal part"));
  return S_OK;
}

}  // namespace

template <class Interface>
HRESULT CKxDocument::AskSheetMetal(HRESULT (_IKxSheetMetalPvtFactory::*getter)(Interface**),
                                   IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireOpen());
  KX_TRY(RequireSheetMetal(subType_));
  CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
  KX_TRY(factory_->CreateSheetMetalPvtFactory(&sheetMetal));
  KX_REQUIRE(sheetMetal, E_FAIL);
  // Each of these interfaces is a dual one.
  return (sheetMetal.p->*getter)(reinterpret_cast<Interface**>(result));
}

HRESULT CKxDocument::get_SheetMetalStyles(IDispatch** result) {
  return AskSheetMetal(&_IKxSheetMetalPvtFactory::GetSheetMetalStyles, result);
}

HRESULT CKxDocument::get_UnfoldMethods(IDispatch** result) {
  return AskSheetMetal(&_IKxSheetMetalPvtFactory::GetUnfoldMethods, result);
}

HRESULT CKxDocument::get_ASideDefinitions(IDispatch** result) {
  return AskSheetMetal(&_IKxSheetMetalPvtFactory::GetASideDefinitions, result);
}

HRESULT CKxDocument::get_ActiveSheetMetalStyle(IDispatch** result) {
  return AskSheetMetal(&_IKxSheetMetalPvtFactory::GetActiveSheetMetalStyle, result);
}

HRESULT CKxDocument::get_ActiveUnfoldMethod(IDispatch** result) {
  return AskSheetMetal(&_IKxSheetMetalPvtFactory::GetActiveUnfoldMethod, result);
}

HRESULT CKxDocument::get_FlatPattern(HostFlatPattern** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireOpen());
  KX_TRY(RequireSheetMetal(subType_));
  return KxCreate<CKxHostFlatPattern>(result, *this);
}

HRESULT CKxDocument::GetFlatPatternFeatures(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireOpen());
  KX_TRY(RequireSheetMetal(subType_));
  const FlatPatternScope scope;
  return factory_->GetPartFeatures(KX_IID_AND_OUT(result));
}

HRESULT CKxDocument::GetFlatPatternMass(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireOpen());
  KX_TRY(RequireSheetMetal(subType_));
  const FlatPatternScope scope;
  return factory_->CreateMassProperties(nullptr, true, KX_IID_AND_OUT(result));
}

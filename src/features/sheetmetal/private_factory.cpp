#include "features/sheetmetal/private_factory.h"

#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"

namespace {

// What waits for the styles, unfold methods, A-sides and bends of sheet metal.
template <class Result>
HRESULT AwaitStyles(Result** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  return KxNotYetAvailable("sheet metal");
}

}  // namespace

HRESULT CSheetMetalPvtFactory::InternalQueryInterface(REFIID iid, void** result) {
  if (KxOffer<_IKxSheetMetalPvtFactory>(this, iid, result)) {
    return S_OK;
  }
  return KxObject::InternalQueryInterface(iid, result);
}

HRESULT CSheetMetalPvtFactory::SetHost(IUnknown* host) {
  KX_REQUIRE(host, E_INVALIDARG);
  host_ = host;
  return S_OK;
}

HRESULT CSheetMetalPvtFactory::QueryHost(REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(host_, E_FAIL);
  return host_->QueryInterface(iid, result);
}

HRESULT CSheetMetalPvtFactory::GetSheetMetalStyles(SheetMetalStyles** result) {
  return AwaitStyles(result);
}

HRESULT CSheetMetalPvtFactory::GetUnfoldMethods(UnfoldMethods** result) {
  return AwaitStyles(result);
}

HRESULT CSheetMetalPvtFactory::GetActiveSheetMetalStyle(SheetMetalStyle** result) {
  return AwaitStyles(result);
}

HRESULT CSheetMetalPvtFactory::GetFeatureSheetMetalStyle(RDxFeature* feature,
                                                         SheetMetalStyle** result) {
  KX_REQUIRE(feature, E_INVALIDARG);
  return AwaitStyles(result);
}

HRESULT CSheetMetalPvtFactory::GetBodySheetMetalStyle(RDxBody* body, SheetMetalStyle** result) {
  KX_REQUIRE(body, E_INVALIDARG);
  return AwaitStyles(result);
}

HRESULT CSheetMetalPvtFactory::GetActiveUnfoldMethod(UnfoldMethod** result) {
  return AwaitStyles(result);
}

HRESULT CSheetMetalPvtFactory::GetUnfoldMethodOfState(MBxUnfoldStyleState* state, REFIID,
                                                      void** result) {
  KX_REQUIRE(state, E_INVALIDARG);
  return AwaitStyles(result);
}

HRESULT CSheetMetalPvtFactory::GetStyleObject(RSeIDed* style, REFIID, void** result) {
  KX_REQUIRE(style, E_INVALIDARG);
  return AwaitStyles(result);
}

HRESULT CSheetMetalPvtFactory::GetBendObject(const MBxAPIBend&, REFIID, void** result) {
  return AwaitStyles(result);
}

HRESULT CSheetMetalPvtFactory::GetASideDefinitions(ASideDefinitions** result) {
  return AwaitStyles(result);
}

HRESULT CSheetMetalPvtFactory::GetASideDefinitionObject(RSeIDed* definition,
                                                        ASideDefinition** result) {
  KX_REQUIRE(definition, E_INVALIDARG);
  return AwaitStyles(result);
}

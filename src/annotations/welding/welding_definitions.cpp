#include "annotations/welding/welding_definitions.h"
#include <algorithm>

#include "annosvc/annotation_service.h"
#include "annotations/core/annotation_base.h"
#include "annotations/welding/welding_symbol.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/get_value.h"
#include "apikit/object_support.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"

namespace {

// The interface of the host's weld features, which no document of this host has.
constexpr GUID kWeldFeatureIid = {
    0xD8DEC5C0, 0x4E92, 0x4D60, {0xB1, 0x07, 0x6D, 0x5F, 0xBB, 0xA9, 0x92, 0x3A}};

HRESULT CheckWeldFeatureArguments(IDispatch* feature, ModelWeldingSymbolDefinition** result) {
  KX_REQUIRE(feature, KxRefuseArgument(E_INVALIDARG, L"feature", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, KxRefuseArgument(E_INVALIDARG, L"weld", KxArgumentFault::kNullPointer));
  *result = nullptr;
  return S_OK;
}

// No object of this host is a weld feature.
HRESULT RefuseWeldFeature() {
  return KxRefuseArgument(E_INVALIDARG, L"feature", KxArgumentFault::kWrongKind, L"a weld feature");
}

template <class Weld>
HRESULT ItemOf(const KxWeldList<Weld>& welds, LONG index, ModelWeldingSymbolDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequirePosition(index, welds.Size(), L"index"));
  const CComPtr<Weld> weld = welds.Items()[static_cast<std::size_t>(index - 1)];
  KX_REQUIRE(weld, E_FAIL);
  return KxHandOut(weld, result);
}

template <class Weld>
HRESULT EnumerateWelds(const KxWeldList<Weld>& welds, IUnknown** result) {
  KX_CLEAR_OUT(result);
  KxObjectList items;
  for (const CComPtr<Weld>& weld : welds.Items()) {
    CComPtr<IUnknown> item;
    KX_TRY(weld->QueryInterface(KX_IID_AND_OUT(&item)));
    items.push_back(item);
  }
  return KxMakeEnumVariant(items, result);
}

// The records of the welds in order, with an operation that makes them.
template <class Weld>
HRESULT PopulateWelds(const KxWeldList<Weld>& welds, std::vector<KxWeldEditRecord>& records,
                      int operation) {
  int position = 0;
  for (const CComPtr<Weld>& weld : welds.Items()) {
    KX_TRY(weld->PopulateEditRecords(records, operation, position++));
  }
  return S_OK;
}

// Copies of the welds, in order, into a definition in memory that has none.
template <class Weld>
HRESULT CopyWelds(const KxWeldList<Weld>& welds,
                  CKxTransientModelWeldingSymbolDefinitions& target) {
  for (const CComPtr<Weld>& weld : welds.Items()) {
    DUxSubWeldState state;
    KX_TRY(weld->GetWeldState(state));
    KX_TRY(target.AppendWeld(state));
  }
  return S_OK;
}

}  // namespace

CKxModelWeldingSymbolDefinitions::CKxModelWeldingSymbolDefinitions(CKxModelWeldingSymbol& symbol)
    : Served(symbol) {}

HRESULT CKxModelWeldingSymbolDefinitions::GetSymbol(DUx3daWeldingSymConstraint*& symbol) const {
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Annotation().GetAnnotation(annotation));
  symbol = KxMetaCast<DUx3daWeldingSymConstraint>(annotation);
  return symbol ? S_OK : E_FAIL;
}

HRESULT CKxModelWeldingSymbolDefinitions::GetWeldingSymbol(IDispatch** result) {
  DUx3daWeldingSymConstraint* symbol = nullptr;
  KX_TRY(GetSymbol(symbol));
  return Annotation().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxModelWeldingSymbolDefinitions::GetSubWeld(const CKxModelWeldingSymbolDefinition& weld,
                                                     const DUxSubWeldState*& state) {
  state = nullptr;
  DUx3daWeldingSymConstraint* symbol = nullptr;
  KX_TRY(GetSymbol(symbol));
  state = symbol->GetSubWelding(PositionOf(weld));
  return state ? S_OK : E_FAIL;
}

HRESULT CKxModelWeldingSymbolDefinitions::RebuildSubWelds() {
  DUx3daWeldingSymConstraint* symbol = nullptr;
  KX_TRY(GetSymbol(symbol));
  const int count = symbol->NumberOfSubWeldings();
  KX_REQUIRE(count >= 1, E_FAIL);
  welds_.Clear();
  for (int index = 0; index < count; ++index) {
    if (!welds_.Insert(welds_.Size(), *this)) {
      welds_.Clear();
      return E_OUTOFMEMORY;
    }
  }
  return S_OK;
}

// Positions and indices are read against the welds that the symbol has: the list may lag behind
// them, as after an undo, and an edit at a place the symbol lacks would touch the wrong weld.
HRESULT CKxModelWeldingSymbolDefinitions::CountSymbolWelds(std::size_t& count) const {
  count = 0;
  DUx3daWeldingSymConstraint* symbol = nullptr;
  KX_TRY(GetSymbol(symbol));
  count = static_cast<std::size_t>(std::max(symbol->NumberOfSubWeldings(), 0));
  return S_OK;
}

HRESULT CKxModelWeldingSymbolDefinitions::ApplyAnnotationEdit(
    const std::vector<KxWeldEditRecord>& records) {
  DUx3daWeldingSymConstraint* symbol = nullptr;
  KX_TRY(GetSymbol(symbol));
  IKxAnnotationService* service = nullptr;
  KX_TRY(Annotation().GetAnnotationService(service));
  return service->EditWelds(*symbol, records);
}

HRESULT CKxModelWeldingSymbolDefinitions::get_Count(LONG* count) {
  return KxGetValue(static_cast<LONG>(welds_.Size()), count);
}

HRESULT CKxModelWeldingSymbolDefinitions::get_Item(LONG index,
                                                   ModelWeldingSymbolDefinition** result) {
  return ItemOf(welds_, index, result);
}

HRESULT CKxModelWeldingSymbolDefinitions::get__NewEnum(IUnknown** result) {
  return EnumerateWelds(welds_, result);
}

HRESULT CKxModelWeldingSymbolDefinitions::AddSubWeld(VARIANT position,
                                                     ModelWeldingSymbolDefinition** result) {
  KX_CLEAR_OUT(result);
  std::size_t count = 0;
  KX_TRY(CountSymbolWelds(count));
  std::size_t at = 0;
  KX_TRY(KxReadSubWeldPosition(position, count, at));
  KX_TRY(ApplyAnnotationEdit({{L"AddSubWeld", static_cast<LONG>(at)}}));
  KX_TRY(RebuildSubWelds());
  KX_REQUIRE(at < welds_.Size(),
             KxFailBecause(E_FAIL, L"no weld of the welding symbol stands at position"));
  return ItemOf(welds_, static_cast<LONG>(at + 1), result);
}

// No document of this host has weld features.
HRESULT CKxModelWeldingSymbolDefinitions::AddSubWeldFromFeature(
    IDispatch* feature, VARIANT position, ModelWeldingSymbolDefinition** result) {
  KX_TRY(CheckWeldFeatureArguments(feature, result));
  CComPtr<IUnknown> weld;
  KX_REQUIRE(SUCCEEDED(feature->QueryInterface(kWeldFeatureIid, reinterpret_cast<void**>(&weld))),
             RefuseWeldFeature());
  std::size_t count = 0;
  KX_TRY(CountSymbolWelds(count));
  std::size_t at = 0;
  KX_TRY(KxReadSubWeldPosition(position, count, at));
  return RefuseWeldFeature();
}

HRESULT CKxModelWeldingSymbolDefinitions::DeleteSubWeld(LONG index) {
  std::size_t count = 0;
  KX_TRY(CountSymbolWelds(count));
  KX_TRY(KxRequirePosition(index, count, L"index"));
  KX_REQUIRE(count >= 2, KxFailBecause(E_FAIL, L"a welding symbol keeps its last weld"));
  KX_TRY(ApplyAnnotationEdit({{L"DeleteSubweld", LONG{index - 1}}}));
  return RebuildSubWelds();
}

HRESULT CKxModelWeldingSymbolDefinitions::CollectSubWeldRecords(
    std::vector<KxWeldEditRecord>& records, int operation) {
  if (operation == 2) {
    for (std::size_t position = 0; position < welds_.Size(); ++position) {
      records.push_back({L"DeleteSubweld", static_cast<LONG>(position)});
    }
    return S_OK;
  }
  KX_REQUIRE(operation == 0 || welds_.Size() == 0, E_FAIL);
  return PopulateWelds(welds_, records, operation);
}

HRESULT CKxModelWeldingSymbolDefinitions::CopyTo(
    CKxTransientModelWeldingSymbolDefinitions& target) {
  DUx3daWeldingSymConstraint* symbol = nullptr;
  KX_TRY(GetSymbol(symbol));
  KX_TRY(target.TakePlaneOf(*symbol));
  KX_TRY(CopySymbolTo(target));
  return CopyWelds(welds_, target);
}

// Only exhausted memory of the rebuild is reported.
HRESULT CKxModelWeldingSymbolDefinitions::Copy(ModelWeldingSymbolDefinitions** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(RebuildSubWelds() != E_OUTOFMEMORY, E_OUTOFMEMORY);
  return KxCopyDefinition<CKxTransientModelWeldingSymbolDefinitions>(*this, result);
}

HRESULT CKxTransientModelWeldingSymbolDefinitions::get_Count(LONG* count) {
  return KxGetValue(static_cast<LONG>(welds_.Size()), count);
}

HRESULT CKxTransientModelWeldingSymbolDefinitions::get_Item(LONG index,
                                                            ModelWeldingSymbolDefinition** result) {
  return ItemOf(welds_, index, result);
}

HRESULT CKxTransientModelWeldingSymbolDefinitions::get__NewEnum(IUnknown** result) {
  return EnumerateWelds(welds_, result);
}

HRESULT CKxTransientModelWeldingSymbolDefinitions::AddSubWeld(
    VARIANT position, ModelWeldingSymbolDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  std::size_t at = 0;
  KX_TRY(KxReadSubWeldPosition(position, welds_.Size(), at));
  const CComPtr<CKxTransientModelWeldingSymbolDefinition> weld = welds_.Insert(at, *this);
  KX_REQUIRE(weld, E_OUTOFMEMORY);
  return KxHandOut(weld, result);
}

// An object that stands for nothing in the model is no feature; none of this host's is a weld.
HRESULT CKxTransientModelWeldingSymbolDefinitions::AddSubWeldFromFeature(
    IDispatch* feature, VARIANT position, ModelWeldingSymbolDefinition** result) {
  KX_TRY(CheckWeldFeatureArguments(feature, result));
  const CComQIPtr<_IKxObjectSupport> support(feature);
  KX_REQUIRE(support, E_FAIL);
  std::size_t at = 0;
  KX_TRY(KxReadSubWeldPosition(position, welds_.Size(), at));
  return RefuseWeldFeature();
}

HRESULT CKxTransientModelWeldingSymbolDefinitions::DeleteSubWeld(LONG index) {
  KX_TRY(KxRequirePosition(index, welds_.Size(), L"index"));
  welds_.Erase(static_cast<std::size_t>(index - 1));
  return S_OK;
}

HRESULT CKxTransientModelWeldingSymbolDefinitions::CollectSubWeldRecords(
    std::vector<KxWeldEditRecord>& records, int operation) {
  KX_REQUIRE(operation == 0 || operation == 1 || welds_.Size() == 0, E_FAIL);
  return PopulateWelds(welds_, records, operation);
}

HRESULT CKxTransientModelWeldingSymbolDefinitions::AppendWeld(const DUxSubWeldState& state) {
  const CComPtr<CKxTransientModelWeldingSymbolDefinition> weld =
      welds_.Insert(welds_.Size(), *this);
  KX_REQUIRE(weld, E_OUTOFMEMORY);
  weld->SetState(state);
  return S_OK;
}

HRESULT CKxTransientModelWeldingSymbolDefinitions::CopyTo(
    CKxTransientModelWeldingSymbolDefinitions& target) {
  KX_TRY(CopySymbolTo(target));
  target.welds_.Clear();
  return CopyWelds(welds_, target);
}

HRESULT CKxTransientModelWeldingSymbolDefinitions::Copy(ModelWeldingSymbolDefinitions** result) {
  return KxCopyDefinition<CKxTransientModelWeldingSymbolDefinitions>(*this, result);
}

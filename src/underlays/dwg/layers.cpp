#include "underlays/dwg/layers.h"

#include "compmodel/underlays.h"
#include "core/enumerators/enum_variant.h"
#include "core/item_lookup.h"
#include "dwgsvc/underlay_operations.h"
#include "platform/atl/com_bstr.h"
#include "underlays/dwg/component.h"

CKxImportedDWGLayer::CKxImportedDWGLayer(CKxImportedDWGLayersEnumerator& owner, std::size_t index,
                                         std::wstring name)
    : KxAutomation(owner), index_(index), name_(std::move(name)) {}

CKxImportedDWGLayersEnumerator& CKxImportedDWGLayer::Layers() const {
  return OwnerAs<CKxImportedDWGLayersEnumerator>();
}

HRESULT CKxImportedDWGLayer::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  KX_TRY(Layers().CheckCurrent());
  if (name_.empty())
    return S_OK;
  return CopyToBstr(name_, name);
}

HRESULT CKxImportedDWGLayer::get_Visible(VARIANT_BOOL* visible) {
  KX_CLEAR_OUT(visible);
  KX_TRY(Layers().CheckCurrent());
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Layers().Component().GetGenerator(generator));
  const auto& layers = generator->GetLayers();
  KX_REQUIRE(index_ < layers.size(), E_FAIL);
  return KxGetFlag(layers[index_].second, visible);
}

HRESULT CKxImportedDWGLayer::put_Visible(VARIANT_BOOL visible) {
  KX_TRY(Layers().CheckCurrent());
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Layers().Component().GetGenerator(generator));
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(Layers().Component().GetOperations(operations));
  KX_TRY(operations->SetLayerVisible(*generator, index_, visible != VARIANT_FALSE));
  return S_OK;
}

CKxImportedDWGLayersEnumerator::CKxImportedDWGLayersEnumerator(CKxImportedDWGComponentBase& owner,
                                                               std::uint64_t drawingStamp)
    : KxAutomation(owner), drawingStamp_(drawingStamp) {}

CKxImportedDWGComponentBase& CKxImportedDWGLayersEnumerator::Component() const {
  return OwnerAs<CKxImportedDWGComponentBase>();
}

HRESULT CKxImportedDWGLayersEnumerator::CheckCurrent() const {
  KX_REQUIRE(Component().DrawingStamp() == drawingStamp_, E_FAIL);
  RDxDwgUnderlayGenerator* generator = nullptr;
  return Component().GetGenerator(generator);
}

// Names are compared exactly here, and without regard to case by `Item`.
HRESULT CKxImportedDWGLayersEnumerator::AddLayer(std::size_t index, const std::wstring& name) {
  for (const CKxImportedDWGLayer* layer : layers_) {
    if (layer->Name() == name)
      return S_OK;
  }
  const CComPtr<CKxImportedDWGLayer> made = KxNew<CKxImportedDWGLayer>(*this, index, name);
  KX_REQUIRE(held_.Insert(layers_.size(), made), E_OUTOFMEMORY);
  layers_.push_back(made);
  return S_OK;
}

HRESULT CKxImportedDWGLayersEnumerator::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  KX_TRY(CheckCurrent());
  return KxGetValue(static_cast<LONG>(layers_.size()), count);
}

HRESULT CKxImportedDWGLayersEnumerator::get_Item(VARIANT index, ImportedDWGLayer** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  const KxItemLookup lookup(
      {.whenEmpty = E_FAIL}, layers_.size(),
      [&](std::size_t position) -> KxItemNames { return {layers_[position]->Name()}; });
  std::size_t position = 0;
  KX_TRY(lookup.Find(index, position));
  return KxHandOut(CComPtr<CKxImportedDWGLayer>(layers_[position]), result);
}

HRESULT CKxImportedDWGLayersEnumerator::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  std::vector<CComPtr<IUnknown>> items;
  for (CKxImportedDWGLayer* layer : layers_) {
    CComPtr<ImportedDWGLayer> item;
    KX_TRY(KxHandOut(CComPtr<CKxImportedDWGLayer>(layer), &item));
    items.emplace_back(static_cast<ImportedDWGLayer*>(item));
  }
  return KxMakeEnumVariant(items, result);
}

/*
 * Remembers the source and asset name of the first member taken and compares each later one with
 * them. Take checks both, TakeName only the name, and either returns E_FAIL on a difference. Names
 * are read from the assets at each call, so two asset objects with equal names agree.
 */
#include "features/base/group_aggregation.h"

#include <algorithm>

#include "apikit/early_return.h"

namespace {

HRESULT ReadName(Asset* asset, std::wstring& name) {
  name.clear();
  if (!asset) {
    return S_OK;
  }
  CComBSTR text;
  KX_TRY(asset->get_Name(&text));
  name = text ? std::wstring(text, text.Length()) : std::wstring();
  return S_OK;
}

}  // namespace

HRESULT KxAgreedAsset::Take(LONG source, Asset* asset) {
  std::wstring name;
  KX_TRY(ReadName(asset, name));
  if (found_) {
    // The walk has to stop at the first E_FAIL: a later member that agrees would set this back to
    // false.
    disagreed_ = source != source_ || name != name_;
    return disagreed_ ? E_FAIL : S_OK;
  }
  found_ = true;
  source_ = source;
  name_ = std::move(name);
  asset_ = asset;
  return S_OK;
}

HRESULT KxAgreedAsset::TakeName(LONG source, Asset* asset) {
  std::wstring name;
  KX_TRY(ReadName(asset, name));
  if (found_) {
    disagreed_ = name != name_;
    return disagreed_ ? E_FAIL : S_OK;
  }
  return Take(source, asset);
}

HRESULT KxAgreedAsset::GetAsset(Asset** result) const {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  // The copy adds a reference that Detach passes to the caller, so asset_ keeps its own.
  if (asset_) {
    *result = CComPtr<Asset>(asset_).Detach();
  }
  return S_OK;
}

bool KxAppendOnce(KxObjectList& objects, IUnknown* object) {
  if (std::ranges::any_of(objects,
                          [object](const CComPtr<IUnknown>& held) { return held.p == object; })) {
    return false;
  }
  objects.emplace_back(object);
  return true;
}

bool KxAppendOnce(std::vector<MIxENTITY>& entities, const MIxENTITY& entity) {
  if (std::ranges::find(entities, entity) != entities.end()) {
    return false;
  }
  entities.push_back(entity);
  return true;
}

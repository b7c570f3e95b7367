#include "app/asset_library.h"

#include <algorithm>
#include <string_view>

#include "apikit/get_value.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr std::wstring_view kLibraryAppearances[] = {
    L"Zinc",    L"Anodized Aluminium", L"Hardened Steel", L"Nitrided Steel", L"Bead Blasted",
    L"Knurled", L"Powder Coat Black",  L"Enamel White",
};

// An appearance of the library.
class CKxLibraryAsset final : public KxHostObject<Asset> {
 public:
  explicit CKxLibraryAsset(std::wstring_view name) : name_(name) {}

  HRESULT get_Type(AssetTypeEnum* type) override { return KxGetValue(kAppearanceAsset, type); }

  // No document owns it.
  HRESULT get_Parent(IDispatch** document) override {
    KX_CLEAR_OUT(document);
    return S_OK;
  }

  HRESULT get_Name(BSTR* name) override {
    KX_CLEAR_OUT(name);
    return CopyToBstr(name_, name);
  }

 private:
  const std::wstring_view name_;
};

}  // namespace

HRESULT CKxAssetLibrary::GetAssets(IKxAssets** assets) {
  KX_CLEAR_OUT(assets);
  return QueryInterface(KX_IID_AND_OUT(assets));
}

HRESULT CKxAssetLibrary::GetCount(LONG* count) {
  KX_CLEAR_OUT(count);
  *count = static_cast<LONG>(std::size(kLibraryAppearances));
  return S_OK;
}

HRESULT CKxAssetLibrary::Item(const VARIANT& key, Asset** asset) {
  KX_CLEAR_OUT(asset);
  const std::wstring_view* found = std::end(kLibraryAppearances);
  if (key.vt == VT_BSTR) {
    found = std::ranges::find(kLibraryAppearances, BstrView(key.bstrVal));
  } else {
    CComVariant index;
    KX_REQUIRE(SUCCEEDED(index.ChangeType(VT_I4, &key)), E_INVALIDARG);
    if (index.lVal >= 1 && index.lVal <= static_cast<LONG>(std::size(kLibraryAppearances))) {
      found = std::begin(kLibraryAppearances) + (index.lVal - 1);
    }
  }
  KX_REQUIRE(found != std::end(kLibraryAppearances), E_INVALIDARG);
  return KxCreate<CKxLibraryAsset>(asset, *found);
}

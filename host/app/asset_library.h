#pragma once

#include "apikit/assets.h"
#include "apikit/host_object.h"

// The application's library of appearances, which no document owns. It is its own list of assets.
class CKxAssetLibrary final : public KxHostObject<IKxAssetLibrary, IKxAssets> {
 public:
  HRESULT GetAssets(IKxAssets** assets) override;
  HRESULT GetCount(LONG* count) override;
  HRESULT Item(const VARIANT& key, Asset** asset) override;
};

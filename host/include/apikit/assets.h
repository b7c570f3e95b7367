#pragma once

#include "idl/appearances.h"
#include "platform/com.h"
#include "platform/interface_id.h"

KX_DECLARE_INTERFACE(IKxAssets, IUnknown, "B5E0C7A4-2F61-4D8B-9C3E-71A4D92E6F05");

// The assets of a document, or of the application's library.
struct IKxAssets : IUnknown {
  virtual HRESULT GetCount(LONG* count) = 0;
  // By name, or by position counted from 1. E_INVALIDARG for a key that finds none.
  virtual HRESULT Item(const VARIANT& key, Asset** asset) = 0;
};

KX_DECLARE_INTERFACE(IKxAssetLibrary, IUnknown, "6E93A0B2-D4C7-4F18-A5E2-0C9B37D861F4");

// The application's library of assets, which no document owns.
struct IKxAssetLibrary : IUnknown {
  virtual HRESULT GetAssets(IKxAssets** assets) = 0;
};

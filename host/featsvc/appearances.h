#pragma once

#include <span>
#include <string_view>

#include "apikit/appearance_service.h"
#include "apikit/identity_map.h"
#include "objstore/handle.h"

class CKxAsset;
class CKxTextStyle;
class RDxBody;
class RSeDatabase;

// The appearances of a part: every part has the same few, and itself shows the first.
class KxAppearanceService final : public IKxAppearanceService {
 public:
  explicit KxAppearanceService(RSeDatabase& database) : database_(database) {}

  HRESULT GetAppearance(const std::wstring& name, Asset** appearance) override;
  HRESULT GetPartAppearance(Asset** appearance) override;
  HRESULT ReadAppearanceName(Asset* appearance, std::wstring& name,
                             std::wstring_view argument) override;
  HRESULT GetMarkStyle(const std::wstring& name, Asset** style) override;
  HRESULT GetTextStyle(RDxNode& style, TextStyle** result) override;

 private:
  RSeDatabase& database_;
  KxIdentityMap<std::wstring, CKxAsset> assets_;
  KxIdentityMap<std::wstring, CKxAsset> markStyles_;
  KxIdentityMap<RSeObjID, CKxTextStyle> textStyles_;
};

bool KxIsAppearanceName(const std::wstring& name);
// The names that every part has, the part's own first.
std::span<const std::wstring_view> KxAppearanceNames();
bool KxIsMarkStyleName(const std::wstring& name);

// The body that a client's object stands for, or null.
RDxBody* KxBodyOfObject(IUnknown* object);

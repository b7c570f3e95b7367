#pragma once

#include <string>
#include <string_view>

class RDxNode;

#include "basekit/guid.h"
#include "idl/appearances.h"
#include "idl/text_styles.h"
#include "platform/interface_id.h"

// The appearances of one part. `KxGetInterface` of any of its nodes finds this.
class IKxAppearanceService {
 public:
  static constexpr UTxGUID kId = KxGuid("14573D9B-9148-41B1-82F8-D6B05F2AAC8B");

  virtual ~IKxAppearanceService() = default;

  // A name has one object at a time. E_INVALIDARG for a name that the document does not have.
  virtual HRESULT GetAppearance(const std::wstring& name, Asset** appearance) = 0;
  virtual HRESULT GetPartAppearance(Asset** appearance) = 0;
  // The name of what a client passes. E_INVALIDARG for an asset of another type or document;
  // E_FAIL for null, and for an asset without a document. A refusal names `argument`, or, left
  // empty, the argument that the running member is about.
  virtual HRESULT ReadAppearanceName(Asset* appearance, std::wstring& name,
                                     std::wstring_view argument = {}) = 0;

  // The mark style of a name, as an asset of `kMarkStyleAsset`; one object at a time.
  // E_INVALIDARG for a name that is no mark style of the document.
  virtual HRESULT GetMarkStyle(const std::wstring& name, Asset** style) = 0;

  // The one object of a text style of the document, which reads the style on every call.
  // E_INVALIDARG for a node of another kind or document.
  virtual HRESULT GetTextStyle(RDxNode& style, TextStyle** result) = 0;
};

// A code that has no counterpart gives 0, for whoever receives it to refuse.
namespace KxMisc {

KX_HOST_API AppearanceSourceTypeEnum StyleToAppearanceSourceType(StyleSourceTypeEnum source);
KX_HOST_API StyleSourceTypeEnum AppearanceToStyleSourceType(AppearanceSourceTypeEnum source);

}  // namespace KxMisc

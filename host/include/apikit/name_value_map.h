#pragma once

#include <string>
#include <vector>

#include "apikit/host_object.h"
#include "idl/collections.h"
#include "platform/atl/com_variant.h"

// Named values in the order of their first Add. Names are compared without regard to case.
class KX_HOST_API CKxNameValueMap final : public KxHostObject<NameValueMap> {
 public:
  CKxNameValueMap();

  HRESULT get_Count(LONG* count) override;
  HRESULT get_Item(VARIANT index, VARIANT* value) override;
  HRESULT get_Name(LONG index, BSTR* name) override;
  HRESULT Add(BSTR name, VARIANT value) override;
  HRESULT Remove(VARIANT index) override;

 private:
  struct Entry {
    std::wstring name;
    CComVariant value;
  };
  using Entries = std::vector<Entry>;

  Entries::iterator FindName(std::wstring_view name);
  HRESULT Find(const VARIANT& index, Entries::iterator& entry);

  Entries entries_;
};

// Readers of a call's options. When there is no map, no such name or no value of the wanted form,
// GetValue fails and leaves the result as it was.
namespace KxNameValueMapUtil {

// Null unless the value is a NameValueMap.
KX_HOST_API CComPtr<NameValueMap> MapFromVariant(const VARIANT& value);

KX_HOST_API HRESULT GetValue(NameValueMap* map, const wchar_t* name, CComVariant& value);
KX_HOST_API HRESULT GetValue(NameValueMap* map, const wchar_t* name, bool& flag);
KX_HOST_API HRESULT GetValue(NameValueMap* map, const wchar_t* name, std::wstring& text);
KX_HOST_API HRESULT GetValue(NameValueMap* map, const wchar_t* name, CComPtr<IDispatch>& object);

}  // namespace KxNameValueMapUtil

#include "apikit/name_value_map.h"

#include <algorithm>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/enum_position.h"
#include "apikit/get_value.h"
#include "apikit/variant_readers.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"

CKxNameValueMap::CKxNameValueMap() = default;

HRESULT CKxNameValueMap::get_Count(LONG* count) {
  return KxGetValue(static_cast<LONG>(entries_.size()), count);
}

HRESULT CKxNameValueMap::get_Item(VARIANT index, VARIANT* value) {
  KX_CLEAR_OUT(value);
  Entries::iterator entry;
  KX_TRY(Find(index, entry));
  return entry->value.CopyTo(value);
}

HRESULT CKxNameValueMap::get_Name(LONG index, BSTR* name) {
  KX_CLEAR_OUT(name);
  KX_TRY(KxRequirePosition(index, entries_.size(), L"index"));
  return CopyToBstr(entries_[index - 1].name, name);
}

HRESULT CKxNameValueMap::Add(BSTR name, VARIANT value) {
  const std::wstring_view key = BstrView(name);
  KX_REQUIRE(!key.empty(), KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kEmpty));
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));

  if (const auto entry = FindName(key); entry != entries_.end()) {
    std::swap(entry->value, plain);
  } else {
    entries_.push_back({std::wstring(key), std::move(plain)});
  }
  return S_OK;
}

HRESULT CKxNameValueMap::Remove(VARIANT index) {
  Entries::iterator entry;
  KX_TRY(Find(index, entry));
  // An object's last release may call back into the map, so it waits until the entry is gone.
  const CComVariant leaving = std::move(entry->value);
  entries_.erase(entry);
  return S_OK;
}

CKxNameValueMap::Entries::iterator CKxNameValueMap::FindName(std::wstring_view name) {
  return std::ranges::find_if(
      entries_, [&](const Entry& entry) { return EqualsIgnoringCase(entry.name, name); });
}

HRESULT CKxNameValueMap::Find(const VARIANT& index, Entries::iterator& entry) {
  std::wstring name;
  LONG number = 0;
  bool isName = false;
  KX_TRY(KxUtil::GetStringOrLong(index, name, number, isName));
  if (!isName)
    KX_TRY(KxRequirePosition(number, entries_.size(), L"index"));
  entry = isName ? FindName(name) : entries_.begin() + (number - 1);
  return entry != entries_.end() ? S_OK : E_INVALIDARG;
}

namespace KxNameValueMapUtil {
namespace {

HRESULT GetValueAs(NameValueMap* map, const wchar_t* name, VARTYPE type, CComVariant& value) {
  KX_TRY(GetValue(map, name, value));
  return value.ChangeType(type);
}

}  // namespace

CComPtr<NameValueMap> MapFromVariant(const VARIANT& value) {
  std::wstring text;
  CComPtr<IUnknown> object;
  bool isText = false;
  KxUtil::GetStringOrObject(value, text, object, isText);
  return CComQIPtr<NameValueMap>(object);
}

HRESULT GetValue(NameValueMap* map, const wchar_t* name, CComVariant& value) {
  KX_REQUIRE(map, E_INVALIDARG);
  CComVariant found;
  KX_TRY(map->get_Item(CComVariant(name), &found));
  value = std::move(found);
  return S_OK;
}

HRESULT GetValue(NameValueMap* map, const wchar_t* name, bool& flag) {
  CComVariant value;
  KX_TRY(GetValueAs(map, name, VT_BOOL, value));
  flag = value.boolVal != VARIANT_FALSE;
  return S_OK;
}

HRESULT GetValue(NameValueMap* map, const wchar_t* name, std::wstring& text) {
  CComVariant value;
  KX_TRY(GetValueAs(map, name, VT_BSTR, value));
  text = BstrView(value.bstrVal);
  return S_OK;
}

HRESULT GetValue(NameValueMap* map, const wchar_t* name, CComPtr<IDispatch>& object) {
  CComVariant value;
  KX_TRY(GetValueAs(map, name, VT_DISPATCH, value));
  object = value.pdispVal;
  return S_OK;
}

}  // namespace KxNameValueMapUtil

#include "platform/windows/class_registration.h"

#include "platform/shared_library.h"

namespace {

// Wine's COM does not look among the user's own classes, so this is the machine's registry.
const HKEY kClasses = HKEY_CLASSES_ROOT;

/// A text in the registry. Without a name it is its key's default value.
struct Entry {
  std::wstring key;
  std::wstring text;
  const wchar_t* name = nullptr;
};

std::wstring TextOf(REFCLSID clsid) {
  wchar_t text[sizeof("{00000000-0000-0000-0000-000000000000}")] = {};
  StringFromGUID2(clsid, text, static_cast<int>(std::size(text)));
  return text;
}

std::wstring KeyOf(REFCLSID clsid) {
  return L"CLSID\\" + TextOf(clsid);
}

}  // namespace

HRESULT RegisterComClass(REFCLSID clsid, const std::wstring& progId) {
  const std::wstring server = KeyOf(clsid) + L"\\InprocServer32";
  const Entry entries[] = {
      {server, ThisModulePath().wstring()},
      {server, L"Apartment", L"ThreadingModel"},
      {KeyOf(clsid) + L"\\ProgID", progId},
      {progId + L"\\CLSID", TextOf(clsid)},
  };
  for (const auto& [key, text, name] : entries) {
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    const LSTATUS status = RegSetKeyValueW(kClasses, key.c_str(), name, REG_SZ, text.c_str(), size);
    if (status != ERROR_SUCCESS) {
      UnregisterComClass(clsid, progId);
      return HRESULT_FROM_WIN32(status);
    }
  }
  return S_OK;
}

HRESULT UnregisterComClass(REFCLSID clsid, const std::wstring& progId) {
  for (const std::wstring& key : {progId, KeyOf(clsid)}) {
    const LSTATUS status = RegDeleteTreeW(kClasses, key.c_str());
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
      return HRESULT_FROM_WIN32(status);
    }
  }
  return S_OK;
}

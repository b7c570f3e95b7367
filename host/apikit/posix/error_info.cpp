// The thread's error object, which the system's COM runtime keeps on Windows. The host defines it,
// as the one module that every other loads.

#include <atomic>
#include <new>
#include <string>

#include "platform/atl/com_bstr.h"
#include "platform/atl/com_ptr.h"
#include "platform/com.h"
#include "platform/interface_id.h"

namespace {

// An error object: written once through ICreateErrorInfo, then read through IErrorInfo. It is the
// runtime's and not the model's, so the count of live objects does not see it.
class ErrorObject final : public IErrorInfo, public ICreateErrorInfo {
 public:
  HRESULT QueryInterface(REFIID iid, void** result) override {
    if (!result) {
      return E_POINTER;
    }
    *result = nullptr;
    if (iid == IidOf<IUnknown>() || iid == IidOf<IErrorInfo>()) {
      *result = static_cast<IErrorInfo*>(this);
    } else if (iid == IidOf<ICreateErrorInfo>()) {
      *result = static_cast<ICreateErrorInfo*>(this);
    } else {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    const ULONG left = --count_;
    if (left == 0) {
      delete this;
    }
    return left;
  }

  HRESULT GetGUID(GUID* iid) override {
    if (!iid) {
      return E_INVALIDARG;
    }
    *iid = iid_;
    return S_OK;
  }
  HRESULT GetSource(BSTR* source) override { return Hand(source_, source); }
  HRESULT GetDescription(BSTR* description) override { return Hand(description_, description); }
  HRESULT GetHelpFile(BSTR* helpFile) override { return Hand(helpFile_, helpFile); }
  HRESULT GetHelpContext(DWORD* helpContext) override {
    if (!helpContext) {
      return E_INVALIDARG;
    }
    *helpContext = helpContext_;
    return S_OK;
  }

  HRESULT SetGUID(REFGUID iid) override {
    iid_ = iid;
    return S_OK;
  }
  HRESULT SetSource(LPOLESTR source) override { return Keep(source, source_); }
  HRESULT SetDescription(LPOLESTR description) override { return Keep(description, description_); }
  HRESULT SetHelpFile(LPOLESTR helpFile) override { return Keep(helpFile, helpFile_); }
  HRESULT SetHelpContext(DWORD helpContext) override {
    helpContext_ = helpContext;
    return S_OK;
  }

 private:
  static HRESULT Hand(const std::wstring& text, BSTR* target) {
    if (!target) {
      return E_INVALIDARG;
    }
    return CopyToBstr(text, target);
  }

  static HRESULT Keep(const OLECHAR* text, std::wstring& target) {
    try {
      target.assign(text ? text : L"");
    } catch (...) {
      return E_OUTOFMEMORY;
    }
    return S_OK;
  }

  std::atomic<ULONG> count_ = 0;
  GUID iid_{};
  std::wstring source_;
  std::wstring description_;
  std::wstring helpFile_;
  DWORD helpContext_ = 0;
};

CComPtr<IErrorInfo>& ThreadError() {
  thread_local CComPtr<IErrorInfo> error;
  return error;
}

}  // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** created) {
  if (!created) {
    return E_INVALIDARG;
  }
  *created = nullptr;
  ErrorObject* error = new (std::nothrow) ErrorObject;
  if (!error) {
    return E_OUTOFMEMORY;
  }
  return error->QueryInterface(IidOf<ICreateErrorInfo>(), reinterpret_cast<void**>(created));
}

HRESULT SetErrorInfo(ULONG, IErrorInfo* error) {
  ThreadError() = error;
  return S_OK;
}

HRESULT GetErrorInfo(ULONG, IErrorInfo** error) {
  if (!error) {
    return E_INVALIDARG;
  }
  *error = ThreadError().Detach();
  return *error ? S_OK : S_FALSE;
}

#include "apikit/x_unknown.h"

#include <new>
#include <vector>

#include "apikit/early_return.h"
#include "apikit/module_counts.h"
#include "apikit/type_lib.h"
#include "platform/atl/com_ptr.h"

namespace {

// Far from zero, so that a reference taken and dropped during destruction destroys nothing.
constexpr ULONG kDyingCount = 1U << 30;

// A client can nest collections to any depth, and each destroys the next. Beyond this depth the
// objects wait for the outermost release, so that the stack holds.
constexpr int kDeepestDestruction = 100;

int destructionDepth = 0;
std::vector<XUnknown*> awaitingDestruction;

// Tells a client of any object that its members leave an error object when they fail: a part of
// the object made when asked for, which answers every other interface from the object itself.
class ErrorInfoSupport final : public ISupportErrorInfo {
 public:
  explicit ErrorInfoSupport(IUnknown* object) : object_(object) {}

  HRESULT QueryInterface(REFIID iid, void** result) override {
    KX_CLEAR_OUT(result);
    if (iid != IidOf<ISupportErrorInfo>())
      return object_->QueryInterface(iid, result);
    AddRef();
    *result = static_cast<ISupportErrorInfo*>(this);
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    const ULONG left = --count_;
    if (left == 0)
      delete this;
    return left;
  }

  HRESULT InterfaceSupportsErrorInfo(REFIID iid) override {
    if (iid == IidOf<IUnknown>() || iid == IidOf<ISupportErrorInfo>())
      return S_FALSE;
    CComPtr<IUnknown> answered;
    const HRESULT found = object_->QueryInterface(iid, reinterpret_cast<void**>(&answered));
    return SUCCEEDED(found) ? S_OK : S_FALSE;
  }

 private:
  CComPtr<IUnknown> object_;
  ULONG count_ = 0;
};

}  // namespace

XUnknown::XUnknown() {
  IncrementXLayerObjectCount();
}

XUnknown::~XUnknown() {
  DecrementXLayerObjectCount();
}

HRESULT XUnknown::ExternalQueryInterface(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  if (iid == IidOf<ISupportErrorInfo>()) {
    ErrorInfoSupport* support = new (std::nothrow) ErrorInfoSupport(Identity());
    KX_REQUIRE(support, E_OUTOFMEMORY);
    return support->QueryInterface(iid, result);
  }
  if (iid != IidOf<IUnknown>())
    return Refuses(iid) ? E_NOINTERFACE : InternalQueryInterface(iid, result);

  ExternalAddRef();
  *result = Identity();
  return S_OK;
}

ULONG XUnknown::ExternalAddRef() {
  _DoRef(true);
  return ++count_;
}

ULONG XUnknown::ExternalRelease() {
  _DoRef(false);
  if (--count_ > 0)
    return count_;

  count_ = kDyingCount;
  if (destructionDepth == kDeepestDestruction) {
    awaitingDestruction.push_back(this);
    return 0;
  }

  ++destructionDepth;
  delete this;
  while (destructionDepth == 1 && !awaitingDestruction.empty()) {
    XUnknown* next = awaitingDestruction.back();
    awaitingDestruction.pop_back();
    delete next;
  }
  --destructionDepth;
  return 0;
}

const IID& XUnknown::PrimaryType() const {
  return IidOf<IUnknown>();
}

ULONG XUnknown::TypeInfoId() const {
  return KxTypeLib::IndexOf(PrimaryType());
}

HRESULT XUnknown::InternalQueryInterface(REFIID, void**) {
  return E_NOINTERFACE;
}

bool XUnknown::Refuses(REFIID) const {
  return false;
}

void XUnknown::_DoRef(bool) {}

XUnknown* XUnknown::Behind(IUnknown* object, REFIID privateId) {
  CComPtr<IUnknown> identity;
  if (!object || FAILED(object->QueryInterface(privateId, reinterpret_cast<void**>(&identity))))
    return nullptr;
  return static_cast<XUnknown*>(identity.p);
}

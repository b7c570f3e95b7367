#include "apikit/x_unknown.h"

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

}  // namespace

XUnknown::XUnknown() {
  IncrementXLayerObjectCount();
}

XUnknown::~XUnknown() {
  DecrementXLayerObjectCount();
}

HRESULT XUnknown::ExternalQueryInterface(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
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

#include "core/factory/bound_factory.h"

HRESULT KxBoundFactory::Bind(bool fullHost, IUnknown* host, REFIID iid) {
  KX_REQUIRE(host, E_INVALIDARG);
  fullHost_ = fullHost;

  CComPtr<IUnknown> bound;
  KX_TRY(host->QueryInterface(iid, reinterpret_cast<void**>(&bound)));
  boundId_ = iid;
  bound_ = bound;
  countedHost_ = PrivateRefCount() > 1 ? bound_ : nullptr;
  return S_OK;
}

void KxBoundFactory::Unbind() {
  bound_ = nullptr;
  countedHost_.Release();
}

void KxBoundFactory::_DoRef(bool adding) {
  // Letting go may destroy the host, whose own release then finds nothing left to let go of.
  if (PrivateRefCount() == (adding ? 1 : 2))
    countedHost_ = adding ? bound_ : nullptr;
}

#pragma once

#include "core/automation.h"
#include "core/geom_proxy.h"

struct ComponentOccurrence;

// An automation object with a Proxy twin; `Base` derives from CKxGeomProxyImpl. Only an object
// that is seen through an occurrence answers `Proxy`, which is then also its IDispatch.
template <class Base, class Plain, class Proxy>
class KxTwin : public KxAutomation<Base, Plain, Proxy> {
 public:
  using KxAutomation<Base, Plain, Proxy>::KxAutomation;

  // As in KxAutomation, the interface picks the members that it declares.
  using Base::get_ContainingOccurrence;
  using Base::get_NativeObject;

  HRESULT get_NativeObject(Plain** result) { return this->NativeObjectAs(KX_IID_AND_OUT(result)); }

  HRESULT get_NativeObject(IDispatch** result) {
    return this->NativeObjectAs(IidOf<Plain>(), reinterpret_cast<void**>(result));
  }

  HRESULT get_ContainingOccurrence(ComponentOccurrence** result) {
    return this->ContainingOccurrenceForClient(result);
  }

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    const bool inContext = this->InContext();
    const bool prefersProxy = inContext && iid == IidOf<IDispatch>();
    if (!prefersProxy && this->template Offer<Plain>(iid, result))
      return S_OK;
    if (inContext && this->template Offer<Proxy>(iid, result))
      return S_OK;
    return Base::InternalQueryInterface(iid, result);
  }
};

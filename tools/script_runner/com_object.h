/*
 * Counts the references to a COM object and deletes it when the last one goes. The count starts at
 * zero, so a new object has no owner until the CComPtr that MakeObject returns takes it.
 */
#pragma once

#include <utility>

#include "platform/atl/com_ptr.h"

/// Identity and counting for an object with one interface.
template <class Interface>
class ComObject : public Interface {
 public:
  virtual ~ComObject() = default;

  HRESULT QueryInterface(REFIID iid, void** object) override {
    const bool known = iid == IidOf<Interface>() || iid == IidOf<IUnknown>();
    *object = known ? CComPtr<Interface>(this).Detach() : nullptr;
    return known ? S_OK : E_NOINTERFACE;
  }

  ULONG AddRef() override { return ++references_; }

  ULONG Release() override {
    // Held in a local, since references_ is gone after the delete.
    const ULONG remaining = --references_;
    if (remaining == 0) {
      delete this;
    }
    return remaining;
  }

 private:
  ULONG references_ = 0;
};

template <class Object, class... Arguments>
CComPtr<Object> MakeObject(Arguments&&... arguments) {
  return new Object(std::forward<Arguments>(arguments)...);
}

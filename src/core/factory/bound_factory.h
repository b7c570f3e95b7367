#pragma once

#include "core/object_support.h"

// A private factory's link to the document or application that owns it. The factory counts a
// reference on its host exactly while somebody besides that one owner holds the factory.
class KxBoundFactory : public XObjectSupport {
 public:
  // False when bound to a host that only reads models.
  bool IsFullHost() const { return fullHost_; }

 protected:
  KxBoundFactory() : XObjectSupport(nullptr) {}

  // Binds to the interface `iid` of `host`. A host that lacks it changes nothing but the mode.
  HRESULT Bind(bool fullHost, IUnknown* host, REFIID iid);
  void Unbind();

  // The bound interface if it is `Interface`, else null; not counted.
  template <class Interface>
  Interface* BoundAs() const {
    return boundId_ == IidOf<Interface>() ? static_cast<Interface*>(bound_) : nullptr;
  }

  void _DoRef(bool adding) override;

 private:
  bool fullHost_ = true;
  IID boundId_ = {};
  IUnknown* bound_ = nullptr;
  CComPtr<IUnknown> countedHost_;
};

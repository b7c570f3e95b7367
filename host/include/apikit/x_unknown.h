#pragma once

#include <type_traits>

#include "platform/com.h"
#include "platform/export.h"
#include "platform/interface_id.h"

// A class that adds interfaces to an XUnknown says this once, so that all share its identity.
#define KX_FORWARD_UNKNOWN                                     \
  HRESULT QueryInterface(REFIID iid, void** result) override { \
    return this->ExternalQueryInterface(iid, result);          \
  }                                                            \
  ULONG AddRef() override {                                    \
    return this->ExternalAddRef();                             \
  }                                                            \
  ULONG Release() override {                                   \
    return this->ExternalRelease();                            \
  }                                                            \
  static_assert(true)

// The identity and the one reference count of a COM object. The count starts at zero.
class KX_HOST_API XUnknown : public IUnknown {
 public:
  XUnknown(const XUnknown&) = delete;
  XUnknown& operator=(const XUnknown&) = delete;

  KX_FORWARD_UNKNOWN;

  HRESULT ExternalQueryInterface(REFIID iid, void** result);
  ULONG ExternalAddRef();
  ULONG ExternalRelease();
  ULONG PrivateRefCount() const { return count_; }

  // The object as IUnknown, to which a class with several interfaces has no unique conversion.
  IUnknown* Identity() { return this; }

  virtual const IID& PrimaryType() const;

  // The position of the primary interface in the type library; 0 when it is not there.
  ULONG TypeInfoId() const;

 protected:
  XUnknown();
  virtual ~XUnknown();

  // How a class knows its own objects: they answer a private id with their identity. Not counted;
  // null for any other object.
  static XUnknown* Behind(IUnknown* object, REFIID privateId);

  // Answers every interface but IUnknown. `result` is valid and already null.
  virtual HRESULT InternalQueryInterface(REFIID iid, void** result);

  // Whether the object refuses `iid` all the same: an interface that one of its own extends, and
  // that its class does not answer. The members stay in the tables of the interfaces that it
  // answers.
  virtual bool Refuses(REFIID iid) const;

  // Runs before each change of the count. It may release the object's other references.
  virtual void _DoRef(bool adding);

 private:
  ULONG count_ = 0;
};

// Whether `iid` names `Interface` or one that it extends, IUnknown aside.
template <class Interface>
bool KxIsIdOf(REFIID iid) {
  if constexpr (std::is_same_v<Interface, IUnknown>) {
    return false;
  } else {
    return iid == IidOf<Interface>() || KxIsIdOf<typename KxInterfaceTraits<Interface>::Base>(iid);
  }
}

// Whether `iid` names an interface that `Interface` extends, IDispatch and IUnknown aside: what a
// class that answers `Interface` alone refuses.
template <class Interface>
bool KxIsExtendedBy(REFIID iid) {
  using Base = typename KxInterfaceTraits<Interface>::Base;
  if constexpr (std::is_same_v<Base, IDispatch> || std::is_same_v<Base, IUnknown>) {
    return false;
  } else {
    return iid == IidOf<Base>() || KxIsExtendedBy<Base>(iid);
  }
}

// One row of an interface table: hands `part` out, counted, when it serves as `iid`.
template <class Interface>
bool KxOffer(std::type_identity_t<Interface>* part, REFIID iid, void** result) {
  if (!KxIsIdOf<Interface>(iid))
    return false;
  part->AddRef();
  *result = part;
  return true;
}

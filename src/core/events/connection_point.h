#pragma once

#include <vector>

#include "apikit/x_unknown.h"
#include "core/events/connection_point_container.h"
#include "platform/atl/com_ptr.h"

// Where the sinks of one event interface attach to an object. It is a member of that object and
// shares its reference count, but has an identity of its own.
class XConnectionPointImpl : public IConnectionPoint {
 public:
  struct Connection {
    // What the client's object answered for the sink interface.
    CComPtr<IUnknown> sink;
    DWORD cookie;
    // The client that was active at the time, to be made so again while an event is delivered.
    GUID client;
  };

  template <class Owner>
  XConnectionPointImpl(Owner& owner, REFIID sinkInterface)
      : XConnectionPointImpl(owner, owner, sinkInterface) {}
  XConnectionPointImpl(const XConnectionPointImpl&) = delete;
  XConnectionPointImpl& operator=(const XConnectionPointImpl&) = delete;

  HRESULT QueryInterface(REFIID iid, void** result) override;
  ULONG AddRef() override { return owner_.ExternalAddRef(); }
  ULONG Release() override { return owner_.ExternalRelease(); }

  HRESULT GetConnectionInterface(IID* result) override;
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** result) override;
  HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
  HRESULT Unadvise(DWORD cookie) override;
  HRESULT EnumConnections(IEnumConnections** result) override;

  // In the order in which they were made. A sink may change the list while it is being called.
  const std::vector<Connection>& Connections() const { return connections_; }

  // Raises an event of the sink interface in every sink connected when it starts, by calling the
  // sink's Invoke with its DISPID and `arguments` (last first, as Invoke takes them). A sink that
  // fails or throws misses its own event alone, so this always succeeds. A sink may disconnect
  // itself or others meanwhile; those behind it in the list may then miss the event.
  HRESULT Fire(DISPID event, DISPPARAMS arguments = {});

 private:
  XConnectionPointImpl(XUnknown& owner, XConnectionPointContainerImpl& container,
                       REFIID sinkInterface);

  HRESULT AdviseInternal(IUnknown* object, DWORD* cookie);
  HRESULT UnadviseInternal(DWORD cookie);
  // Delivers the event to the sink at `index`, on behalf of the client that connected it.
  HRESULT _FireEventImp(size_t index, IDispatch& sink, DISPID event, DISPPARAMS& arguments);
  DWORD FreeCookieFor(IUnknown* sink);
  std::vector<Connection>::iterator FindCookie(DWORD cookie);

  XUnknown& owner_;
  XConnectionPointContainerImpl& container_;
  const IID sinkInterface_;
  std::vector<Connection> connections_;
};

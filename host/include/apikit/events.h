#pragma once

#include "platform/com.h"
#include "platform/export.h"

// An object that raises events, as the host's registry knows it while it lives.
class KX_HOST_API XConnectionPointContainerImplBase {
 public:
  XConnectionPointContainerImplBase(const XConnectionPointContainerImplBase&) = delete;
  XConnectionPointContainerImplBase& operator=(const XConnectionPointContainerImplBase&) = delete;

  // Asks the object to set up again whatever it set up for its first sink.
  virtual void RefreshConnections(REFIID sinkInterface) = 0;

 protected:
  XConnectionPointContainerImplBase();
  virtual ~XConnectionPointContainerImplBase();
};

namespace KxEvents {

enum class Registration { kRemember, kForget };

KX_HOST_API void RegisterEventImpl(XConnectionPointContainerImplBase& container,
                                   Registration registration);

// Passes the request on to every object in the registry.
KX_HOST_API void RefreshConnections(REFIID sinkInterface);

}  // namespace KxEvents

namespace KxState {

// Names the client, such as an add-in, on whose behalf code runs while this object lives.
class KX_HOST_API ActiveClient {
 public:
  explicit ActiveClient(const GUID& client);
  ActiveClient(const ActiveClient&) = delete;
  ActiveClient& operator=(const ActiveClient&) = delete;
  ~ActiveClient();

  // All zero when there is none.
  static GUID GetActiveClient();

 private:
  GUID outer_;
};

}  // namespace KxState

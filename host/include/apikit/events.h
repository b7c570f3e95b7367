#pragma once

#include <ctime>
#include <vector>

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

// The host's record of the events that the library delivers, written while tracing is on
// (`KxAccess::KxInvokeSetting::IsTraceOn`).
namespace KxEventTrace {

struct Entry {
  DISPID event;
  LONG traceNumber;
  // Before the event, that of asking the sink for its type information; after it, the event's.
  HRESULT result;
  bool before;
  // Whether the sink described itself.
  bool hasTypeInfo;
};

// Numbers the deliveries, so that the two entries of one are told apart from those of others.
KX_HOST_API LONG GetNextAvailableEventTraceMasterNum();
KX_HOST_API void WriteTraceBeforeEvent(ITypeInfo* sinkType, DISPID event, LONG traceNumber,
                                       HRESULT typeInfoResult);
KX_HOST_API void WriteTraceAfterEvent(ITypeInfo* sinkType, DISPID event, LONG traceNumber,
                                      std::clock_t start, std::clock_t end, HRESULT result);

// The entries written since the last call.
KX_HOST_API std::vector<Entry> TakeEntries();

}  // namespace KxEventTrace

#include "apikit/events.h"

#include <new>
#include <set>
#include <utility>

namespace {

std::set<XConnectionPointContainerImplBase*> containers;
GUID activeClient{};
LONG lastTraceNumber = 0;
std::vector<KxEventTrace::Entry> traceEntries;

void Write(const KxEventTrace::Entry& entry) noexcept {
  try {
    traceEntries.push_back(entry);
  } catch (const std::bad_alloc&) {
    // A lost entry must not change the delivery that it describes.
  }
}

}  // namespace

XConnectionPointContainerImplBase::XConnectionPointContainerImplBase() {
  KxEvents::RegisterEventImpl(*this, KxEvents::Registration::kRemember);
}

XConnectionPointContainerImplBase::~XConnectionPointContainerImplBase() {
  KxEvents::RegisterEventImpl(*this, KxEvents::Registration::kForget);
}

namespace KxEvents {

void RegisterEventImpl(XConnectionPointContainerImplBase& container, Registration registration) {
  if (registration == Registration::kRemember) {
    containers.insert(&container);
  } else {
    containers.erase(&container);
  }
}

void RefreshConnections(REFIID sinkInterface) {
  // One container's refresh may make or destroy others.
  const auto known = containers;
  for (XConnectionPointContainerImplBase* container : known) {
    if (containers.contains(container)) {
      container->RefreshConnections(sinkInterface);
    }
  }
}

}  // namespace KxEvents

namespace KxState {

ActiveClient::ActiveClient(const GUID& client) : outer_(std::exchange(activeClient, client)) {}

ActiveClient::~ActiveClient() {
  activeClient = outer_;
}

GUID ActiveClient::GetActiveClient() {
  return activeClient;
}

}  // namespace KxState

namespace KxEventTrace {

LONG GetNextAvailableEventTraceMasterNum() {
  return ++lastTraceNumber;
}

void WriteTraceBeforeEvent(ITypeInfo* sinkType, DISPID event, LONG traceNumber,
                           HRESULT typeInfoResult) {
  Write({event, traceNumber, typeInfoResult, true, sinkType != nullptr});
}

void WriteTraceAfterEvent(ITypeInfo* sinkType, DISPID event, LONG traceNumber, std::clock_t,
                          std::clock_t, HRESULT result) {
  Write({event, traceNumber, result, false, sinkType != nullptr});
}

std::vector<Entry> TakeEntries() {
  return std::exchange(traceEntries, {});
}

}  // namespace KxEventTrace

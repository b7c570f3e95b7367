#include "apikit/events.h"

#include <set>
#include <utility>

namespace {

std::set<XConnectionPointContainerImplBase*> containers;
GUID activeClient{};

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

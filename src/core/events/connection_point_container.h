#pragma once

#include <vector>

#include "apikit/events.h"
#include "platform/com.h"

// The IConnectionPointContainer part of an object that raises events. The object derives from it,
// answers the interface, and has one XConnectionPointImpl member for each sink interface.
class XConnectionPointContainerImpl : public XConnectionPointContainerImplBase,
                                      public IConnectionPointContainer {
 public:
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** result) override;
  HRESULT FindConnectionPoint(REFIID sinkInterface, IConnectionPoint** result) override;

  void RefreshConnections(REFIID sinkInterface) override;

 protected:
  // The object as a whole has gained its first sink, or lost its last.
  virtual void OnFirstConnection(REFIID /*sinkInterface*/) {}
  virtual void OnLastDisconnection(REFIID /*sinkInterface*/) {}

 private:
  friend class XConnectionPointImpl;

  void OnPointConnected(REFIID sinkInterface);
  void OnPointDisconnected(REFIID sinkInterface);

  std::vector<IConnectionPoint*> points_;
  int connectedPoints_ = 0;
};

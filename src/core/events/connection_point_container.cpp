#include "core/events/connection_point_container.h"

#include "apikit/copying_enumerator.h"

HRESULT XConnectionPointContainerImpl::EnumConnectionPoints(IEnumConnectionPoints** result) {
  using Enumerator =
      CKxEnum<IEnumConnectionPoints, IConnectionPoint*, CKxCopyInterface<IConnectionPoint>>;
  return Enumerator::Create(points_, result);
}

HRESULT XConnectionPointContainerImpl::FindConnectionPoint(REFIID sinkInterface,
                                                           IConnectionPoint** result) {
  KX_CLEAR_OUT(result);
  for (IConnectionPoint* point : points_) {
    IID served{};
    if (SUCCEEDED(point->GetConnectionInterface(&served)) && served == sinkInterface) {
      return KxHandOut(point, result);
    }
  }
  return CONNECT_E_NOCONNECTION;
}

void XConnectionPointContainerImpl::RefreshConnections(REFIID sinkInterface) {
  if (connectedPoints_ > 0) {
    OnFirstConnection(sinkInterface);
  }
}

void XConnectionPointContainerImpl::OnPointConnected(REFIID sinkInterface) {
  if (++connectedPoints_ == 1) {
    OnFirstConnection(sinkInterface);
  }
}

void XConnectionPointContainerImpl::OnPointDisconnected(REFIID sinkInterface) {
  if (--connectedPoints_ == 0) {
    OnLastDisconnection(sinkInterface);
  }
}

#include "core/events/connection_point.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "apikit/copying_enumerator.h"
#include "core/guard.h"
#include "core/stock_members.h"

namespace {

// The upper 16 bits of a multiplicative hash, so that a cookie gives no address away.
DWORD HashOf(IUnknown* sink) {
  constexpr std::uint64_t kMultiplier = 0x9FB21C651E98DF25;
  constexpr int kDroppedBits = 48;
  return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(sink) * kMultiplier >> kDroppedBits);
}

}  // namespace

XConnectionPointImpl::XConnectionPointImpl(XUnknown& owner,
                                           XConnectionPointContainerImpl& container,
                                           REFIID sinkInterface)
    : owner_(owner), container_(container), sinkInterface_(sinkInterface) {
  container_.points_.push_back(this);
}

HRESULT XConnectionPointImpl::QueryInterface(REFIID iid, void** result) {
  if (result) {
    *result = nullptr;
  }
  KX_REQUIRE(iid == IidOf<IConnectionPoint>() || iid == IidOf<IUnknown>(), E_NOINTERFACE);
  KX_REQUIRE(result, E_INVALIDARG);
  AddRef();
  *result = static_cast<IConnectionPoint*>(this);
  return S_OK;
}

HRESULT XConnectionPointImpl::GetConnectionInterface(IID* result) {
  return KxGetValue(sinkInterface_, result);
}

HRESULT XConnectionPointImpl::GetConnectionPointContainer(IConnectionPointContainer** result) {
  return KxHandOut(&owner_, result);
}

HRESULT XConnectionPointImpl::Advise(IUnknown* sink, DWORD* cookie) {
  return KxGuardWithoutSlot(owner_, "AdviseImp", [&] { return AdviseInternal(sink, cookie); });
}

HRESULT XConnectionPointImpl::Unadvise(DWORD cookie) {
  return KxGuardWithoutSlot(owner_, "UnadviseImp", [&] { return UnadviseInternal(cookie); });
}

HRESULT XConnectionPointImpl::EnumConnections(IEnumConnections** result) {
  std::vector<CONNECTDATA> entries;
  for (const Connection& connection : connections_) {
    entries.push_back({connection.sink, connection.cookie});
  }
  return CKxEnum<IEnumConnections, CONNECTDATA>::Create(entries, result);
}

HRESULT XConnectionPointImpl::AdviseInternal(IUnknown* object, DWORD* cookie) {
  KX_REQUIRE(object, E_INVALIDARG);
  KX_CLEAR_OUT(cookie);

  CComPtr<IUnknown> sink;
  const HRESULT queried = object->QueryInterface(sinkInterface_, reinterpret_cast<void**>(&sink));
  KX_TRY(queried == E_NOINTERFACE ? CONNECT_E_CANNOTCONNECT : queried);
  const auto isSameSink = [&](const Connection& other) { return other.sink.p == sink.p; };
  KX_REQUIRE(sink && std::ranges::none_of(connections_, isSameSink), CONNECT_E_CANNOTCONNECT);

  connections_.push_back({sink, FreeCookieFor(sink), KxState::ActiveClient::GetActiveClient()});
  *cookie = connections_.back().cookie;
  if (connections_.size() == 1) {
    container_.OnPointConnected(sinkInterface_);
  }
  return S_OK;
}

HRESULT XConnectionPointImpl::UnadviseInternal(DWORD cookie) {
  const auto connection = FindCookie(cookie);
  KX_REQUIRE(connection != connections_.end(), CONNECT_E_NOCONNECTION);

  // The sink's last release may call back, so it waits until everything here is in order.
  const CComPtr<IUnknown> leaving = connection->sink;
  connections_.erase(connection);
  if (connections_.empty()) {
    container_.OnPointDisconnected(sinkInterface_);
  }
  return S_OK;
}

HRESULT XConnectionPointImpl::Fire(DISPID event, DISPPARAMS arguments) {
  const size_t count = connections_.size();
  for (size_t index = 0; index < count; ++index) {
    if (index >= connections_.size())
      continue;
    // The sink answered the sink interface, a dispinterface, so it is an IDispatch. It is held
    // here, since it may disconnect while it is called.
    const CComPtr<IDispatch> sink(static_cast<IDispatch*>(connections_[index].sink.p));
    _FireEventImp(index, *sink, event, arguments);
  }
  return S_OK;
}

HRESULT XConnectionPointImpl::_FireEventImp(size_t index, IDispatch& sink, DISPID event,
                                            DISPPARAMS& arguments) {
  const KxState::FPStateRestorer floatingPoint;
  KX_REQUIRE(index < connections_.size(), E_INVALIDARG);
  const KxState::ActiveClient client(connections_[index].client);

  CComPtr<ITypeInfo> sinkType;
  LONG traceNumber = 0;
  std::clock_t start = 0;
  if (KxAccess::KxInvokeSetting::IsTraceOn()) {
    const HRESULT described = sink.GetTypeInfo(0, LOCALE_USER_DEFAULT, &sinkType);
    traceNumber = KxEventTrace::GetNextAvailableEventTraceMasterNum();
    KxEventTrace::WriteTraceBeforeEvent(sinkType, event, traceNumber, described);
    start = std::clock();
  }

  HRESULT result = E_UNEXPECTED;
  try {
    result = sink.Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &arguments, nullptr,
                         nullptr, nullptr);
  } catch (...) {
    KxUtil::UnhandledExceptionHandler(std::current_exception(), "_FireEventImp");
    result = E_UNEXPECTED;
  }

  if (KxAccess::KxInvokeSetting::IsTraceOn())
    KxEventTrace::WriteTraceAfterEvent(sinkType, event, traceNumber, start, std::clock(), result);
  return result;
}

DWORD XConnectionPointImpl::FreeCookieFor(IUnknown* sink) {
  DWORD cookie = HashOf(sink);
  while (cookie == 0 || FindCookie(cookie) != connections_.end()) {
    ++cookie;
  }
  return cookie;
}

std::vector<XConnectionPointImpl::Connection>::iterator XConnectionPointImpl::FindCookie(
    DWORD cookie) {
  return std::ranges::find(connections_, cookie, &Connection::cookie);
}

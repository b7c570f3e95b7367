/*
 * Connects sinks to a COM connection point and checks the order they are listed in, the cookies
 * they get, the refusals and the calls the owner receives. EventSource owns the point and writes
 * down those calls as signs in a string. The fixture finds the point through the source's
 * container interface, so the tests hold it as a client would, and its two helpers connect a sink
 * and read the connected ones back.
 */
#include "core/events/connection_point.h"

#include <random>
#include <set>

#include "apikit/call_environment.h"
#include "list_test.h"

namespace {

using testing::ElementsAre;

// The fixture's items answer this, so they serve as sinks.
constexpr const IID& kSinkInterface = IidOf<ObjectCollection>();

class EventSource final : public XUnknown, public XConnectionPointContainerImpl {
 public:
  KX_FORWARD_UNKNOWN;

  XConnectionPointImpl point{*this, kSinkInterface};
  // Gains a "+" for a reported first connection and a "-" for a last disconnection, so "++-" reads
  // as two firsts followed by one last.
  std::string hooks;

 private:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    return KxOffer<IConnectionPointContainer>(this, iid, result) ? S_OK : E_NOINTERFACE;
  }
  void OnFirstConnection(REFIID) override { hooks += "+"; }
  void OnLastDisconnection(REFIID) override { hooks += "-"; }
};

class ConnectionPointTest : public ListTest {
 protected:
  void SetUp() override { ASSERT_OK(source_->FindConnectionPoint(kSinkInterface, &point_)); }

  DWORD Advise(IUnknown* sink) {
    DWORD cookie = 0;
    EXPECT_OK(point_->Advise(sink, &cookie));
    return cookie;
  }

  std::vector<IUnknown*> Sinks() {
    CComPtr<IEnumConnections> connections;
    EXPECT_OK(point_->EnumConnections(&connections));
    std::vector<IUnknown*> sinks;
    for (CONNECTDATA connection; connections->Next(1, &connection, nullptr) == S_OK;) {
      sinks.push_back(connection.pUnk);
      // Next hands over a reference with the sink. Attaching it to a temporary releases it at
      // once, so the pointers returned own nothing and serve for comparison only.
      CComPtr<IUnknown>().Attach(connection.pUnk);
    }
    return sinks;
  }

  CComPtr<EventSource> source_ = KxNew<EventSource>();
  CComPtr<IConnectionPoint> point_;
};

TEST_F(ConnectionPointTest, SinksAreListedInOrderAndTheOwnerHearsOfTheFirstAndTheLast) {
  KxEvents::RefreshConnections(kSinkInterface);
  const DWORD cookies[] = {Advise(a_), Advise(b_), Advise(c_)};
  EXPECT_OK(point_->Unadvise(cookies[1]));
  EXPECT_HR(point_->Unadvise(cookies[1]), CONNECT_E_NOCONNECTION);
  EXPECT_THAT(Sinks(), ElementsAre(a_.p, c_.p));
  EXPECT_EQ(source_->hooks, "+");

  // No sink is connected after this line, yet the hooks end as "++-": the refresh makes the owner
  // hear of a first connection again for the two sinks still held. The refresh above, with nothing
  // connected, adds no sign of its own.
  KxEvents::RefreshConnections(kSinkInterface);
  EXPECT_OK(point_->Unadvise(cookies[0]));
  EXPECT_OK(point_->Unadvise(cookies[2]));
  EXPECT_THAT(Sinks(), ElementsAre());
  EXPECT_EQ(source_->hooks, "++-");
}

TEST_F(ConnectionPointTest, CookiesDifferAlthoughTheirHashesCollide) {
  // At uneven distances, so that this many sinks are all but sure to share some of 65,536 hashes.
  constexpr size_t kSinks = 2000;
  // Only the first 2,000 of these 80,000 items are connected after the shuffle, which is what
  // spreads their addresses unevenly. The generator keeps its default seed, so the positions drawn
  // are the same in each run.
  std::vector<CComPtr<IDispatch>> candidates(40 * kSinks);
  std::ranges::generate(candidates, NewItem);
  std::ranges::shuffle(candidates, std::mt19937());

  std::set<DWORD> cookies;
  for (size_t index = 0; index < kSinks; ++index) {
    cookies.insert(Advise(candidates[index]));
  }
  EXPECT_EQ(cookies.size(), kSinks);
  // Zero is what a refused Advise leaves behind, as the next test shows, so it must not stand for
  // a connection.
  EXPECT_FALSE(cookies.contains(0));
}

TEST_F(ConnectionPointTest, RefusedSinkChangesNothing) {
  Advise(a_);
  // The 7 shows which refusals write the cookie: a null sink leaves it alone, while a sink already
  // connected sets it to zero.
  DWORD cookie = 7;
  EXPECT_HR(point_->Advise(nullptr, &cookie), E_INVALIDARG);
  EXPECT_EQ(cookie, 7u);
  EXPECT_HR(point_->Advise(a_, &cookie), CONNECT_E_CANNOTCONNECT);
  EXPECT_EQ(cookie, 0u);
  // The source answers for the container interface but not for the sink interface, so it cannot be
  // its own sink.
  EXPECT_HR(point_->Advise(source_->Identity(), &cookie), CONNECT_E_CANNOTCONNECT);

  // The setting outlives this object, so it must be put back below. The check between the two
  // calls is an EXPECT, which does not leave the test early.
  KxAccess::KxInvokeSetting::SetReadPermitted(false);
  EXPECT_HR(point_->Advise(b_, &cookie), E_FAIL);
  KxAccess::KxInvokeSetting::SetReadPermitted(true);
  EXPECT_THAT(Sinks(), ElementsAre(a_.p));
}

TEST_F(ConnectionPointTest, ConnectionRemembersTheClientThatMadeIt) {
  constexpr GUID kAddIn = KxGuid("11111111-2222-3333-4444-555555555555");
  {
    // The client counts as active only until this block ends, so b_, connected afterwards, is
    // recorded with an empty GUID.
    const KxState::ActiveClient client(kAddIn);
    Advise(a_);
  }
  Advise(b_);
  EXPECT_TRUE(source_->point.Connections()[0].client == kAddIn);
  EXPECT_TRUE(source_->point.Connections()[1].client == GUID{});
}

TEST_F(ConnectionPointTest, PointHasItsOwnIdentityAndKeepsItsOwnerAlive) {
  // From here on point_ alone keeps the source alive, and the container must still be reachable
  // through it.
  source_ = nullptr;
  EXPECT_FALSE(CComQIPtr<IConnectionPointContainer>(point_));
  CComPtr<IConnectionPointContainer> container;
  ASSERT_OK(point_->GetConnectionPointContainer(&container));
  EXPECT_FALSE(point_.IsEqualObject(container));

  CComPtr<IEnumConnectionPoints> points;
  CComPtr<IConnectionPoint> found;
  ASSERT_OK(container->EnumConnectionPoints(&points));
  ASSERT_OK(points->Next(1, &found, nullptr));
  EXPECT_EQ(found.p, point_.p);
  EXPECT_HR(container->FindConnectionPoint(IidOf<IUnknown>(), &found), CONNECT_E_NOCONNECTION);
}

}  // namespace

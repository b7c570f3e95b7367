// A probe source raises its events through the library's connection point, as the drives do.

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "apikit/call_environment.h"
#include "apikit/events.h"
#include "apikit/make_object.h"
#include "apikit/module_counts.h"
#include "dispatch/calls.h"
#include "dispatch/probe.h"
#include "dispatch/probe_source.h"
#include "platform/floating_point.h"
#include "support/results.h"

namespace {

using testing::ElementsAre;

// Has to differ from the empty GUID, which stands for a sink connected with no client active.
constexpr GUID kAddIn = KxGuid("11111111-2222-3333-4444-555555555555");

// A client's sink, which writes down what it hears, and may misbehave while it hears it.
class Sink final : public XUnknown, public ProbeSink {
 public:
  // What the sink does once it has noted the event: answer S_OK, fail, throw, disconnect itself,
  // or leave the processor rounding upwards.
  enum class Conduct { kListen, kFail, kThrow, kLeave, kRoundUp };

  // The sinks of a test share one `heard` list, which shows the order of deliveries across them.
  // It is held by reference and has to outlive the sink.
  Sink(std::vector<std::wstring>& heard, const wchar_t* name, Conduct conduct = Conduct::kListen)
      : heard_(heard), name_(name), conduct_(conduct) {}

  KX_FORWARD_UNKNOWN;

  // Events arrive by number through Invoke, so the sink needs neither type information nor names.
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

  HRESULT Invoke(DISPID event, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                 EXCEPINFO*, UINT*) override {
    // Numbered from the first event: Signal shows as 0, Quiet as 1.
    std::wstring line = name_ + L" " + std::to_wstring(event - ProbeSink::kOnSignal);
    // Arguments arrive last to first, so counting down restores the written order: 7, 'ping'
    // becomes "'ping' 7". The test before the decrement keeps the unsigned index from wrapping,
    // also with no arguments.
    for (UINT index = arguments->cArgs; index-- > 0;)
      line += L" " + Show(arguments->rgvarg[index]);
    // An event is a plain method call that wants no result; anything else marks the line and fails
    // the comparison.
    if (flags != DISPATCH_METHOD || result)
      line += L" as no method";
    // Noted before the conduct plays out, so that sinks that fail or throw are seen to have heard
    // the event too.
    heard_.push_back(line);
    clients.push_back(KxState::ActiveClient::GetActiveClient());
    switch (conduct_) {
      case Conduct::kFail:
        return E_FAIL;
      case Conduct::kThrow:
        throw std::runtime_error("a client's fault");
      case Conduct::kLeave:
        // Changes the list of connections while the source is still going through it.
        return point->Unadvise(cookie);
      case Conduct::kRoundUp: {
        unsigned word = 0;
        _controlfp_s(&word, _RC_UP, _MCW_RC);
        return S_OK;
      }
      default:
        return S_OK;
    }
  }

  // Closes a ring, as the point holds the sink while it is connected. TearDown has to break it.
  CComPtr<IConnectionPoint> point;
  DWORD cookie = 0;
  std::vector<GUID> clients;

 private:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    return KxOffer<ProbeSink>(this, iid, result) ? S_OK : E_NOINTERFACE;
  }

  std::vector<std::wstring>& heard_;
  std::wstring name_;
  Conduct conduct_;
};

class EventsTest : public testing::Test {
 protected:
  void SetUp() override {
    CComQIPtr<IConnectionPointContainer> container(source_);
    ASSERT_OK(container->FindConnectionPoint(IidOf<ProbeSink>(), &point_));
  }

  void TearDown() override {
    // A sink that stays connected keeps the source alive through its point.
    for (const CComPtr<Sink>& sink : sinks_) {
      // A sink that has already left is disconnected again here, so the result is ignored.
      point_->Unadvise(sink->cookie);
      sink->point.Release();
    }
    // Everything has to be let go of before the count, or objects that the fixture itself holds
    // would look like leaks.
    sinks_.clear();
    point_.Release();
    source_.Release();
    EXPECT_EQ(XLayerObjectCount(), 0u);
  }

  Sink& Connect(const wchar_t* name, Sink::Conduct conduct = Sink::Conduct::kListen) {
    const auto sink = KxNew<Sink>(heard_, name, conduct);
    // Set before Advise, so that a sink that leaves during an event has its point.
    sink->point = point_;
    EXPECT_OK(point_->Advise(sink->Identity(), &sink->cookie));
    sinks_.push_back(sink);
    return *sink;
  }

  // As a script calls it.
  HRESULT Signal(const wchar_t* text, LONG number) {
    return Perform(source_, {L"Signal", DISPATCH_METHOD, {text, number}}).status;
  }

  CComPtr<ProbeSource> source_ = KxNew<ProbeSourceObject>();
  CComPtr<IConnectionPoint> point_;
  std::vector<CComPtr<Sink>> sinks_;
  std::vector<std::wstring> heard_;
};

TEST_F(EventsTest, EverySinkHearsTheEventWithItsArgumentsInTheOrderOfConnection) {
  // Raising an event that nobody listens to succeeds.
  EXPECT_OK(Signal(L"unheard", 0));

  Connect(L"a");
  Connect(L"b");
  EXPECT_OK(Signal(L"ping", 7));
  EXPECT_OK(source_->Quiet());
  EXPECT_OK(point_->Unadvise(sinks_[0]->cookie));
  EXPECT_OK(source_->Quiet());

  EXPECT_THAT(heard_, ElementsAre(L"a 0 'ping' 7", L"b 0 'ping' 7", L"a 1", L"b 1", L"b 1"));
}

TEST_F(EventsTest, ASinkThatFailsOrThrowsMissesOnlyItsOwnEvent) {
  Connect(L"failing", Sink::Conduct::kFail);
  Connect(L"throwing", Sink::Conduct::kThrow);
  Connect(L"last");

  EXPECT_OK(Signal(L"ping", 1));

  EXPECT_THAT(heard_,
              ElementsAre(L"failing 0 'ping' 1", L"throwing 0 'ping' 1", L"last 0 'ping' 1"));
  // The exception stops where the event is fired: the source's caller sees success, and only this
  // record names the place.
  EXPECT_EQ(KxUtil::LastFaultingMember(), "_FireEventImp");
}

// The sinks behind one that leaves move down a place, so the next one misses this event.
TEST_F(EventsTest, ASinkMayLeaveWhileItHearsTheEvent) {
  Connect(L"leaving", Sink::Conduct::kLeave);
  Connect(L"skipped");
  Connect(L"last");

  // The three sinks stand at 0, 1 and 2. When 0 leaves, "skipped" moves to 0 and "last" to 1,
  // where the round goes on. The second event reaches both.
  EXPECT_OK(source_->Quiet());
  EXPECT_OK(source_->Quiet());

  EXPECT_THAT(heard_, ElementsAre(L"leaving 1", L"last 1", L"skipped 1", L"last 1"));
}

TEST_F(EventsTest, EachSinkHearsForItsOwnClientInTheCallersFloatingPointMode) {
  {
    // Active only to the end of the block, so the connection made inside belongs to the add-in and
    // the next one to no client.
    const KxState::ActiveClient client(kAddIn);
    Connect(L"add-in", Sink::Conduct::kRoundUp);
  }
  Connect(L"script");
  unsigned before = 0;
  // A mask of 0 changes nothing and only reads the mode.
  _controlfp_s(&before, 0, 0);

  EXPECT_OK(source_->Quiet());

  unsigned after = 0;
  _controlfp_s(&after, 0, 0);
  EXPECT_EQ(after & _MCW_RC, before & _MCW_RC);
  EXPECT_TRUE(sinks_[0]->clients.at(0) == kAddIn);
  EXPECT_TRUE(sinks_[1]->clients.at(0) == GUID{});
  EXPECT_TRUE(KxState::ActiveClient::GetActiveClient() == GUID{});
}

TEST_F(EventsTest, TracingWritesEachDeliveryBeforeAndAfterUnderOneNumber) {
  Connect(L"failing", Sink::Conduct::kFail);
  Connect(L"listening");
  // Drops entries left from earlier, so that the count below covers this test alone.
  KxEventTrace::TakeEntries();

  KxAccess::KxInvokeSetting::SetTraceOn(true);
  EXPECT_OK(source_->Quiet());
  KxAccess::KxInvokeSetting::SetTraceOn(false);
  // With tracing off again this event must add nothing: the 4 entries are two sinks, each before
  // and after.
  EXPECT_OK(source_->Quiet());

  const std::vector<KxEventTrace::Entry> entries = KxEventTrace::TakeEntries();
  ASSERT_EQ(entries.size(), 4u);
  // Numbers are compared relative to the first, as the count may not start at 0 here.
  const LONG first = entries[0].traceNumber;
  const auto shown = [&](const KxEventTrace::Entry& entry) {
    // The three digits say whether the result is S_OK, whether there is type information, and
    // whether the event is Quiet. "1 after 101" is thus the listening sink's success; the failing
    // one ends in 001.
    return std::to_string(entry.traceNumber - first) + (entry.before ? " before " : " after ") +
           std::to_string(entry.result == S_OK) + std::to_string(entry.hasTypeInfo) +
           std::to_string(entry.event == ProbeSink::kOnQuiet);
  };
  std::vector<std::string> lines;
  for (const KxEventTrace::Entry& entry : entries)
    lines.push_back(shown(entry));
  EXPECT_THAT(lines, ElementsAre("0 before 001", "0 after 001", "1 before 001", "1 after 101"));
}

}  // namespace

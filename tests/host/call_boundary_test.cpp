#include <functional>
#include <stdexcept>
#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/description.h"
#include "idl/parameters/parameter.h"
#include "idl/workfeatures/work_planes.h"
#include "support/host_test.h"

namespace {

const KxMemberDescription& Described(const IID& iid, std::wstring_view name, KxMemberKind kind) {
  for (const KxInterfaceDescription& described : KxDescribeLibrary().interfaces) {
    for (const KxMemberDescription& member : described.members) {
      if (described.iid == iid && member.name == name && member.kind == kind)
        return member;
    }
  }
  throw std::logic_error("no such member");
}

// Calls bracketed as a member's slots bracket them, one inside another.
class CallBoundaryTest : public HostTest {};

TEST_F(CallBoundaryTest, ANestedCallAnswersForTheMemoryThatRanOutDuringIt) {
  KxEnterCall();
  KxEnterCall();
  KxNoteExhaustion();
  EXPECT_EQ(KxLeaveCall(E_FAIL), E_OUTOFMEMORY);
  EXPECT_EQ(KxLeaveCall(E_FAIL), E_OUTOFMEMORY);
}

TEST_F(CallBoundaryTest, ANestedCallKeepsItsFailureWhenMemoryRanOutBeforeIt) {
  // Memory that ran out earlier in the outer call, and that it did without, is no cause of a
  // later nested call's failure: the outer member may take that failure for a value to skip.
  KxEnterCall();
  KxNoteExhaustion();
  KxEnterCall();
  EXPECT_EQ(KxLeaveCall(E_FAIL), E_FAIL);
  EXPECT_EQ(KxLeaveCall(S_OK), S_OK);

  KxEnterCall();
  KxEnterCall();
  KxEnterCall();
  KxNoteExhaustion();
  EXPECT_EQ(KxLeaveCall(E_FAIL), E_OUTOFMEMORY);
  KxEnterCall();
  EXPECT_EQ(KxLeaveCall(E_FAIL), E_FAIL);
  EXPECT_EQ(KxLeaveCall(E_FAIL), E_OUTOFMEMORY);
  EXPECT_EQ(KxLeaveCall(E_FAIL), E_OUTOFMEMORY);

  KxEnterCall();
  EXPECT_EQ(KxLeaveCall(E_FAIL), E_FAIL);
}

TEST_F(CallBoundaryTest, AReasonExplainsOnlyTheFailureThatItWasGivenFor) {
  KxEnterCall();
  KxEnterCall();
  EXPECT_EQ(KxFailBecause(E_INVALIDARG, L"width is not finite"), E_INVALIDARG);
  EXPECT_EQ(KxLeaveCall(E_INVALIDARG), E_INVALIDARG);
  EXPECT_EQ(KxLeaveCall(E_INVALIDARG), E_INVALIDARG);
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"width is not finite");
  EXPECT_EQ(KxFailureReason(E_FAIL), L"");

  // The outer member went on after the refusal, and failed otherwise.
  KxEnterCall();
  KxEnterCall();
  KxFailBecause(E_INVALIDARG, L"width is not finite");
  KxLeaveCall(E_INVALIDARG);
  EXPECT_EQ(KxLeaveCall(E_FAIL), E_FAIL);
  EXPECT_EQ(KxFailureReason(E_FAIL), L"");
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"");

  // A call begun after the reason does not see it, and gives it back when it leaves without a
  // reason of its own for its result: the member that gave it then fails with it.
  KxEnterCall();
  KxFailBecause(E_INVALIDARG, L"width is not finite");
  KxEnterCall();
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"");
  KxLeaveCall(S_OK);
  KxEnterCall();
  KxLeaveCall(E_INVALIDARG);
  EXPECT_EQ(KxLeaveCall(E_INVALIDARG), E_INVALIDARG);
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"width is not finite");

  // A nested call that leaves with a reason for its failure brings it to its caller in place of
  // the caller's own.
  KxEnterCall();
  KxFailBecause(E_INVALIDARG, L"width is not finite");
  KxEnterCall();
  KxFailBecause(E_INVALIDARG, L"depth is out of its range");
  KxLeaveCall(E_INVALIDARG);
  EXPECT_EQ(KxLeaveCall(E_INVALIDARG), E_INVALIDARG);
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"depth is out of its range");

  // The outermost call starts with no reason of an earlier one.
  KxEnterCall();
  KxEnterCall();
  EXPECT_EQ(KxLeaveCall(E_INVALIDARG), E_INVALIDARG);
  EXPECT_EQ(KxLeaveCall(E_INVALIDARG), E_INVALIDARG);
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"");
}

// Only the outermost call's failure leaves its client an error object, which names the member as
// the client called it and says why; what fails inside it and what succeeds leave none, and a
// reason that a caller did without goes with it.
TEST_F(CallBoundaryTest, TheOutermostFailureLeavesAnErrorObject) {
  constexpr IID kProbed = KxGuid("6B29FC40-CA47-1067-B31D-00DD010662DA");
  const auto afterRefusal = [&](HRESULT outer) {
    KxEnterCall();
    KxEnterCall();
    KxFailBecause(E_INVALIDARG, L"depth is out of its range");
    EXPECT_EQ(KxLeaveCall(E_INVALIDARG, kProbed, L"Inner", L"Probe"), E_INVALIDARG);
    EXPECT_EQ(ErrorInfoDescription(), L"");
    return KxLeaveCall(outer, kProbed, L"Outer", L"Probe");
  };
  ASSERT_OK(SetErrorInfo(0, nullptr));
  EXPECT_EQ(afterRefusal(S_FALSE), S_FALSE);
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"");
  EXPECT_EQ(ErrorInfoDescription(), L"");
  KxEnterCall();
  EXPECT_EQ(KxLeaveCall(E_INVALIDARG, kProbed, L"Outer", L"Probe"), E_INVALIDARG);
  EXPECT_EQ(ErrorInfoDescription(), L"Outer.Probe failed: an argument is not valid");

  EXPECT_EQ(afterRefusal(E_INVALIDARG), E_INVALIDARG);
  CComPtr<IErrorInfo> error;
  ASSERT_EQ(GetErrorInfo(0, &error), S_OK);
  GUID iid{};
  CComBSTR description;
  ASSERT_OK(error->GetGUID(&iid));
  ASSERT_OK(error->GetDescription(&description));
  EXPECT_TRUE(iid == kProbed);
  EXPECT_EQ(description.View(), L"Outer.Probe failed: depth is out of its range");

  KxEnterCall();
  EXPECT_EQ(KxLeaveCall(S_OK, kProbed, L"Outer", L"Probe"), S_OK);
  EXPECT_EQ(ErrorInfoDescription(), L"");
  KxEnterCall();
  EXPECT_EQ(KxLeaveCall(E_NOTIMPL, kProbed, L"Outer", L"Probe"), E_NOTIMPL);
  EXPECT_EQ(ErrorInfoDescription(), L"Outer.Probe failed: it is not supported");
}

// Each caller finds its own reason again when the call that it made leaves without one, as deep
// as reasons are kept; a deeper caller's is forgotten, and those above it are still found.
TEST_F(CallBoundaryTest, EachCallerFindsItsReasonAgainAsDeepAsReasonsAreKept) {
  constexpr int kKept = 16;
  constexpr int kDeepest = kKept + 3;
  std::function<HRESULT(int)> call = [&](int level) {
    KxEnterCall();
    const std::wstring own = L"the reason of call " + std::to_wstring(level);
    KxFailBecause(E_INVALIDARG, own);
    if (level < kDeepest) {
      EXPECT_EQ(call(level + 1), S_OK);
    }
    const bool kept = level <= kKept || level == kDeepest;
    EXPECT_EQ(KxFailureReason(E_INVALIDARG), kept ? own : L"") << level;
    return KxLeaveCall(level == 1 ? E_INVALIDARG : S_OK);
  };
  EXPECT_EQ(call(1), E_INVALIDARG);
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"the reason of call 1");
}

// The outermost slot names the argument of a reason that was given without its name, and says by
// itself which argument it was given null for an out argument, whatever the failure, or refused
// without a reason: the value of a property, the one input of a member, else "an argument".
TEST_F(CallBoundaryTest, TheOutermostSlotNamesTheArgument) {
  const IID planes = IidOf<WorkPlanes>();
  const IID parameter = IidOf<Parameter>();
  const KxMemberDescription& item = Described(planes, L"Item", KxMemberKind::kGet);
  const KxMemberDescription& three = Described(planes, L"AddByThreePoints", KxMemberKind::kMethod);
  const KxMemberDescription& expression = Described(parameter, L"Expression", KxMemberKind::kPut);
  constexpr std::uint32_t kNone = 0;
  constexpr std::uint32_t kSecond = 2;
  constexpr std::uint32_t kFifth = 16;
  struct Case {
    const char* what;
    const IID& iid;
    const wchar_t* interfaceName;
    const KxMemberDescription& member;
    HRESULT failure;
    std::function<void()> reason;
    std::uint32_t nullOuts;
    const wchar_t* description;
  };
  const auto unnamed = [](HRESULT failure, KxArgumentFault fault) {
    return [=] { KxRefuseArgument(failure, {}, fault); };
  };
  const auto none = [] {};
  const Case cases[] = {
      {"a property's value", parameter, L"Parameter", expression, E_INVALIDARG,
       unnamed(E_INVALIDARG, KxArgumentFault::kNotFinite), kNone,
       L"Parameter.Expression failed: Expression is not a finite number"},
      {"the one input", planes, L"WorkPlanes", item, E_INVALIDARG,
       unnamed(E_INVALIDARG, KxArgumentFault::kEmpty), kNone,
       L"WorkPlanes.Item failed: index is empty"},
      {"one of many inputs", planes, L"WorkPlanes", three, E_INVALIDARG,
       unnamed(E_INVALIDARG, KxArgumentFault::kGone), kNone,
       L"WorkPlanes.AddByThreePoints failed: an argument is deleted"},
      {"another failure's unnamed reason", planes, L"WorkPlanes", item, E_FAIL,
       unnamed(E_FAIL, KxArgumentFault::kWrongKind), kNone,
       L"WorkPlanes.Item failed: index is of the wrong kind"},
      {"a null out argument", planes, L"WorkPlanes", item, E_INVALIDARG, none, kSecond,
       L"WorkPlanes.Item failed: plane is a null pointer"},
      {"a null result", planes, L"WorkPlanes", three, E_POINTER, none, kFifth,
       L"WorkPlanes.AddByThreePoints failed: result is a null pointer"},
      {"a null out argument, whatever the code", planes, L"WorkPlanes", item, E_FAIL, none, kSecond,
       L"WorkPlanes.Item failed: plane is a null pointer"},
      {"exhausted memory beside a null out argument", planes, L"WorkPlanes", item, E_OUTOFMEMORY,
       none, kSecond, L"WorkPlanes.Item failed: memory is exhausted"},
      {"a member not supported beside a null out argument", planes, L"WorkPlanes", item, E_NOTIMPL,
       none, kSecond, L"WorkPlanes.Item failed: it is not supported"},
      {"the one input refused bare", planes, L"WorkPlanes", item, E_INVALIDARG, none, kNone,
       L"WorkPlanes.Item failed: index is not valid"},
      {"one of many refused bare", planes, L"WorkPlanes", three, E_INVALIDARG, none, kNone,
       L"WorkPlanes.AddByThreePoints failed: an argument is not valid"},
      {"a reason of the member's own", planes, L"WorkPlanes", item, E_INVALIDARG,
       [] { KxFailBecause(E_INVALIDARG, L"no item is named \"Lid\""); }, kSecond,
       L"WorkPlanes.Item failed: no item is named \"Lid\""},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.what);
    KxEnterCall();
    KxEnterCall();
    given.reason();
    // The nested call's slot names nothing, and its reason reaches the outer one.
    KxLeaveCall(given.failure, planes, L"Inner", L"Probe", item.slot, kNone);
    EXPECT_EQ(ErrorInfoDescription(), L"");
    EXPECT_EQ(KxLeaveCall(given.failure, given.iid, given.interfaceName, given.member.name,
                          given.member.slot, given.nullOuts),
              given.failure);
    EXPECT_EQ(ErrorInfoDescription(), given.description);
    // A client that binds late reads the same.
    EXPECT_EQ(KxDescribeFailure(given.interfaceName, given.member.name, given.failure),
              given.description);
  }
}

}  // namespace

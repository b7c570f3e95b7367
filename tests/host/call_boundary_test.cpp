#include "apikit/call_boundary.h"
#include "support/host_test.h"

namespace {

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

  // A call begun after the reason forgets it.
  KxEnterCall();
  KxFailBecause(E_INVALIDARG, L"width is not finite");
  KxEnterCall();
  KxLeaveCall(S_OK);
  EXPECT_EQ(KxLeaveCall(E_INVALIDARG), E_INVALIDARG);
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"");
}

// Only the outermost call's failure leaves its client an error object, which names the member as
// the client called it and says why; what fails inside it and what succeeds leave none.
TEST_F(CallBoundaryTest, TheOutermostFailureLeavesAnErrorObject) {
  constexpr IID kProbed = KxGuid("6B29FC40-CA47-1067-B31D-00DD010662DA");
  ASSERT_OK(SetErrorInfo(0, nullptr));
  KxEnterCall();
  KxEnterCall();
  KxFailBecause(E_INVALIDARG, L"depth is out of its range");
  EXPECT_EQ(KxLeaveCall(E_INVALIDARG, kProbed, L"Inner", L"Probe"), E_INVALIDARG);
  EXPECT_EQ(ErrorInfoDescription(), L"");
  EXPECT_EQ(KxLeaveCall(E_INVALIDARG, kProbed, L"Outer", L"Probe"), E_INVALIDARG);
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

}  // namespace

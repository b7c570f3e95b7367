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

}  // namespace

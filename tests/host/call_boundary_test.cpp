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

}  // namespace

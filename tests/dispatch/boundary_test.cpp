#include <gmock/gmock.h>

#include "apikit/make_object.h"
#include "apikit/module_counts.h"
#include "dispatch/probe.h"
#include "platform/atl/com_bstr.h"

namespace {

// Calls through the slots, as a client that binds early does.
class BoundaryTest : public testing::Test {
 protected:
  void TearDown() override {
    probe_.Release();
    EXPECT_EQ(XLayerObjectCount(), 0u);
  }

  CComPtr<ProbeProxy> probe_ = KxNew<ProbeObject>(ProbeObject::OwnTypeInfo(), L"probe");
};

TEST_F(BoundaryTest, NoExceptionLeavesAMember) {
  EXPECT_EQ(probe_->Throw(VARIANT_TRUE), E_OUTOFMEMORY);
  EXPECT_EQ(probe_->Throw(VARIANT_FALSE), E_UNEXPECTED);
}

TEST_F(BoundaryTest, AMemberThatFailsHandsNothingOut) {
  CComBSTR label;
  CComPtr<Probe> partner;

  EXPECT_EQ(probe_->Abandon(&label, &partner), E_FAIL);

  EXPECT_EQ(label.m_str, nullptr);
  EXPECT_EQ(partner, nullptr);
}

}  // namespace

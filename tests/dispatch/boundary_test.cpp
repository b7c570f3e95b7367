#include <gmock/gmock.h>

#include <new>
#include <stdexcept>

#include "apikit/make_object.h"
#include "apikit/module_counts.h"
#include "dispatch/probe.h"
#include "idl/probe_serve.h"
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

// Members that a family shares, served on the interface by the forwarders that the interface
// compiler writes. They fail the way that a member deep in the library can.
class SharedProbeMembers {
 public:
  HRESULT get_Label(BSTR* label) {
    *label = CComBSTR(L"half made").Detach();
    throw std::bad_alloc();
  }

  HRESULT Depth(LONG* depth) {
    *depth = 1;
    throw std::logic_error("thrown by a shared member");
  }
};

class ProbeWithSharedMembers : public ProbeObject, public SharedProbeMembers {
 public:
  using ProbeObject::ProbeObject;
};

using ServedProbe = KxServe<ProbeProxy, SharedProbeMembers, ProbeWithSharedMembers>;

TEST_F(BoundaryTest, ASharedMemberGoesThroughTheBoundaryToo) {
  const CComPtr<ProbeProxy> served = KxNew<ServedProbe>(ProbeObject::OwnTypeInfo(), L"served");
  ASSERT_NE(served, nullptr);
  CComBSTR label;
  LONG depth = 0;

  EXPECT_EQ(served->get_Label(&label), E_OUTOFMEMORY);
  EXPECT_EQ(served->Depth(&depth), E_UNEXPECTED);

  // What the shared member put in its out argument is let go of: the sanitizer sees no leak.
  EXPECT_EQ(label.m_str, nullptr);
  // The members that the family does not share are the class's own, behind the same boundary.
  EXPECT_EQ(served->Throw(VARIANT_TRUE), E_OUTOFMEMORY);
}

// Members that meet exhausted memory and answer without saying why, as members that read the host
// or call other objects do.
class ExhaustedProbeMembers {
 public:
  HRESULT get_Label(BSTR*) {
    const HRESULT caught = KxCatchAllocation([]() -> HRESULT { throw std::bad_alloc(); });
    return SUCCEEDED(caught) ? S_OK : E_FAIL;
  }

  HRESULT Depth(LONG*) { return SUCCEEDED(inner_->Throw(VARIANT_TRUE)) ? S_OK : E_FAIL; }

 private:
  CComPtr<ProbeProxy> inner_ = KxNew<ProbeObject>(ProbeObject::OwnTypeInfo(), L"inner");
};

class ExhaustedProbe : public ProbeObject, public ExhaustedProbeMembers {
 public:
  using ProbeObject::ProbeObject;
};

TEST_F(BoundaryTest, AFailureThatExhaustedMemoryCausedIsReportedAsSuch) {
  const CComPtr<ProbeProxy> served =
      KxNew<KxServe<ProbeProxy, ExhaustedProbeMembers, ExhaustedProbe>>(ProbeObject::OwnTypeInfo(),
                                                                        L"exhausted");
  ASSERT_NE(served, nullptr);
  CComBSTR label;
  LONG depth = 0;
  CComPtr<Probe> partner;

  EXPECT_EQ(served->get_Label(&label), E_OUTOFMEMORY);
  EXPECT_EQ(served->Depth(&depth), E_OUTOFMEMORY);
  // A call that met no exhaustion keeps its own failure, though the one before it did.
  EXPECT_EQ(served->Abandon(&label, &partner), E_FAIL);
}

}  // namespace

#include "core/guard.h"

#include <gmock/gmock.h>

#include <new>
#include <stdexcept>

#include "basekit/exception.h"
#include "core/calvora_object.h"
#include "core/object.h"
#include "platform/floating_point.h"

namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class GuardTest : public testing::Test {
 protected:
  GuardTest() { KxInstrumentation::sInstrumentationEnabled = true; }

  ~GuardTest() override {
    KxInstrumentation::sInstrumentationEnabled = false;
    KxInstrumentation::TakeRecords();
    KxAccess::KxInvokeSetting::SetReadPermitted(true);
    KxUtil::SetUnhandledExceptionVerdict(KxFilterVerdict::kHandle);
  }

  template <class Exception>
  HRESULT Throwing() {
    return KxGuard(*object_, "get_Key", []() -> HRESULT { throw Exception("fault"); });
  }

  static bool InApiCall() {
    const bool inCall = KxState::SetInAPICall(false);
    KxState::SetInAPICall(inCall);
    return inCall;
  }

  static KxState::ModuleState* Module() { return KxState::pfnGetThreadState()->module; }

  const CComPtr<KxObject> object_ = KxNew<KxObject>(nullptr);
};

TEST_F(GuardTest, NestedCallsAreTracedAndRestoreAllButTheRounding) {
  unsigned int control = 0;
  _controlfp_s(&control, _RC_UP, _MCW_RC);

  const HRESULT result = KxGuard(*object_, "outer", [&] {
    KxGuard(*object_, "inner", [] { return E_NOTIMPL; });
    return InApiCall() && Module() ? S_FALSE : E_FAIL;
  });

  EXPECT_EQ(result, S_FALSE);
  EXPECT_FALSE(InApiCall());
  EXPECT_EQ(Module(), nullptr);
  _controlfp_s(&control, 0, 0);
  EXPECT_EQ(control & _MCW_RC, unsigned{_RC_NEAR});
  EXPECT_THAT(
      KxInstrumentation::TakeRecords(),
      ElementsAre(FieldsAre(_, "outer", S_OK, true), FieldsAre(_, "inner", S_OK, true),
                  FieldsAre(_, "inner", E_NOTIMPL, false), FieldsAre(_, "outer", S_FALSE, false)));
}

TEST_F(GuardTest, WithoutPermissionNothingRuns) {
  KxAccess::KxInvokeSetting::SetReadPermitted(false);

  EXPECT_EQ(Throwing<std::logic_error>(), E_FAIL);
  EXPECT_THAT(KxInstrumentation::TakeRecords(), IsEmpty());
}

TEST_F(GuardTest, TheFilterThatAcceptsAnExceptionDecidesTheResult) {
  EXPECT_EQ(Throwing<UTxException>(), E_FAIL);
  EXPECT_EQ(Throwing<std::logic_error>(), E_UNEXPECTED);
  EXPECT_EQ(KxUtil::LastFaultingMember(), "get_Key");

  KxUtil::SetUnhandledExceptionVerdict(KxFilterVerdict::kDecline);
  EXPECT_THROW(Throwing<std::logic_error>(), std::logic_error);
  EXPECT_FALSE(InApiCall());
  EXPECT_THAT(KxInstrumentation::TakeRecords().back(), FieldsAre(_, "get_Key", E_FAIL, false));
}

// Its keys fail the way that a member deep in the host can.
class ThrowingKeys final : public CKxCalvoraObject {
 public:
  using CKxCalvoraObject::CKxCalvoraObject;

 protected:
  HRESULT ObjectTypeImpl(GUID*) override { throw std::logic_error("fault"); }
  HRESULT TransientKeyImpl(ULONG*) override { throw std::bad_alloc(); }
};

// The host's own interfaces have no slot; their guarded members stop the exception themselves.
TEST_F(GuardTest, NoExceptionLeavesAMemberThatHasNoSlot) {
  KxUtil::SetUnhandledExceptionVerdict(KxFilterVerdict::kDecline);
  const CComPtr<IKxReferenceKey> keys = KxNew<ThrowingKeys>(nullptr);
  GUID type = {};
  ULONG key = 0;

  EXPECT_EQ(keys->get_ObjectType(&type), E_UNEXPECTED);
  EXPECT_EQ(keys->get_TransientKey(&key), E_OUTOFMEMORY);
  EXPECT_FALSE(InApiCall());
}

}  // namespace

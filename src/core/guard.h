#pragma once

#include <utility>

#include "apikit/call_environment.h"
#include "apikit/early_return.h"
#include "platform/boundary.h"

// The host's calling environment for the length of one API call.
class KxApiCall {
 public:
  KxApiCall(XUnknown& object, const char* member);
  KxApiCall(const KxApiCall&) = delete;
  KxApiCall& operator=(const KxApiCall&) = delete;
  ~KxApiCall();

  HRESULT Finish(HRESULT result) { return result_ = result; }

 private:
  void Trace(HRESULT result, bool before) const;

  XUnknown& object_;
  const char* member_;
  KxState::ThreadState* thread_ = nullptr;
  KxState::ModuleState* outerModule_ = nullptr;
  bool outerInApiCall_ = false;
  HRESULT result_ = E_FAIL;
};

// Inside a catch block: the result for the exception, which travels on if both filters decline.
HRESULT KxResultOfException(const char* member);

// Runs `body` as the API call `member` of `object`.
template <class Body>
HRESULT KxGuard(XUnknown& object, const char* member, Body&& body) {
  KX_REQUIRE(KxAccess::KxInvokeSetting::IsReadPermitted(), E_FAIL);
  try {
    KxApiCall call(object, member);
    return call.Finish(body());
  } catch (...) {
    return KxResultOfException(member);
  }
}

// A guarded member that no slot brackets: those of the host's own interfaces and of the connection
// points. What both filters decline stops here, as a slot would stop it, so that no exception
// leaves the call.
template <class Body>
HRESULT KxGuardWithoutSlot(XUnknown& object, const char* member, Body&& body) noexcept {
  try {
    return KxGuard(object, member, std::forward<Body>(body));
  } catch (...) {
    return KxEscapedResult();
  }
}

#pragma once

#include "apikit/call_environment.h"
#include "apikit/early_return.h"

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

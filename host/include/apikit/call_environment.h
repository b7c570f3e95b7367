#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/com.h"
#include "platform/export.h"

class XUnknown;

// The host's side of a guarded API call: permission, trace, thread state and exception filters.

namespace KxAccess::KxInvokeSetting {

KX_HOST_API bool IsReadPermitted();
KX_HOST_API void SetReadPermitted(bool permitted);

// Whether each event that the library delivers is written to the host's event trace.
KX_HOST_API bool IsTraceOn();
KX_HOST_API void SetTraceOn(bool on);

}  // namespace KxAccess::KxInvokeSetting

namespace KxInstrumentation {

struct Record {
  GUID type;
  std::string member;
  HRESULT result;
  bool before;
};

KX_HOST_API extern bool sInstrumentationEnabled;

KX_HOST_API void MemberInvoke(XUnknown* object, const char* member, HRESULT result,
                              bool before) noexcept;

// The records written since the last call.
KX_HOST_API std::vector<Record> TakeRecords();

}  // namespace KxInstrumentation

namespace KxState {

// The module whose resources a thread is using.
struct ModuleState {};

struct ThreadState {
  ModuleState* module = nullptr;
};

// Either may be null. Entering with a null module means the application's own; the module that
// was current comes back.
KX_HOST_API extern ThreadState* (*pfnGetThreadState)();
KX_HOST_API extern ModuleState* (*pfnSetTarvelonModuleState)(ThreadState* thread,
                                                             ModuleState* module, bool entering);

// Returns the previous value.
KX_HOST_API bool SetInAPICall(bool inCall);

// Puts the floating-point control word back as it was, however the scope is left.
class KX_HOST_API FPStateRestorer {
 public:
  FPStateRestorer();
  FPStateRestorer(const FPStateRestorer&) = delete;
  FPStateRestorer& operator=(const FPStateRestorer&) = delete;
  ~FPStateRestorer();

 private:
  unsigned saved_ = 0;
};

}  // namespace KxState

enum class KxFilterVerdict { kHandle, kDecline };

namespace RSe {

// Handles the model's own exceptions.
KX_HOST_API KxFilterVerdict HandleException(const std::exception_ptr& exception);

}  // namespace RSe

namespace KxUtil {

// The last resort: handles everything, unless told otherwise so that a debugger sees it.
KX_HOST_API KxFilterVerdict UnhandledExceptionHandler(const std::exception_ptr& exception,
                                                      const char* member);
KX_HOST_API void SetUnhandledExceptionVerdict(KxFilterVerdict verdict);

// The member from which an exception last reached the last resort.
KX_HOST_API std::string LastFaultingMember();

}  // namespace KxUtil

#include "apikit/call_environment.h"

#include <new>
#include <utility>

#include "apikit/x_unknown.h"
#include "basekit/exception.h"
#include "platform/floating_point.h"

namespace {

bool readPermitted = true;
bool traceOn = false;
bool inApiCall = false;
std::vector<KxInstrumentation::Record> records;
KxState::ThreadState hostThread;
KxState::ModuleState applicationModule;
KxFilterVerdict lastResortVerdict = KxFilterVerdict::kHandle;
std::string lastFaultingMember;

KxState::ThreadState* GetHostThread() {
  return &hostThread;
}

KxState::ModuleState* SwitchModule(KxState::ThreadState* thread, KxState::ModuleState* module,
                                   bool entering) {
  return std::exchange(thread->module, entering && !module ? &applicationModule : module);
}

}  // namespace

namespace KxAccess::KxInvokeSetting {

bool IsReadPermitted() {
  return readPermitted;
}

void SetReadPermitted(bool permitted) {
  readPermitted = permitted;
}

bool IsTraceOn() {
  return traceOn;
}

void SetTraceOn(bool on) {
  traceOn = on;
}

}  // namespace KxAccess::KxInvokeSetting

namespace KxInstrumentation {

bool sInstrumentationEnabled = false;

void MemberInvoke(XUnknown* object, const char* member, HRESULT result, bool before) noexcept {
  try {
    records.push_back({object->PrimaryType(), member, result, before});
  } catch (const std::bad_alloc&) {
    // A lost record must not fail the call that it describes.
  }
}

std::vector<Record> TakeRecords() {
  return std::exchange(records, {});
}

}  // namespace KxInstrumentation

namespace KxState {

ThreadState* (*pfnGetThreadState)() = GetHostThread;
ModuleState* (*pfnSetTarvelonModuleState)(ThreadState*, ModuleState*, bool) = SwitchModule;

bool SetInAPICall(bool inCall) {
  return std::exchange(inApiCall, inCall);
}

namespace {

// Exception masks, rounding and denormal control: all that a call may change.
constexpr unsigned kControlFields = _MCW_EM | _MCW_RC | _MCW_DN;

}  // namespace

FPStateRestorer::FPStateRestorer() {
  _controlfp_s(&saved_, 0, 0);
}

FPStateRestorer::~FPStateRestorer() {
  unsigned ignored = 0;
  _controlfp_s(&ignored, saved_ & kControlFields, kControlFields);
}

}  // namespace KxState

KxFilterVerdict RSe::HandleException(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const UTxException&) {
    return KxFilterVerdict::kHandle;
  } catch (...) {
    return KxFilterVerdict::kDecline;
  }
}

namespace KxUtil {

KxFilterVerdict UnhandledExceptionHandler(const std::exception_ptr&, const char* member) {
  lastFaultingMember = member;
  return lastResortVerdict;
}

void SetUnhandledExceptionVerdict(KxFilterVerdict verdict) {
  lastResortVerdict = verdict;
}

std::string LastFaultingMember() {
  return lastFaultingMember;
}

}  // namespace KxUtil

#include "core/guard.h"

#include <exception>
#include <new>

#include "platform/floating_point.h"

namespace {

// Every exception masked, rounding to nearest, denormals kept.
constexpr unsigned kApiFloatingPointControl = 0x8001F;
constexpr unsigned kApiFloatingPointMask = 0x308031F;

}  // namespace

KxApiCall::KxApiCall(XUnknown& object, const char* member) : object_(object), member_(member) {
  Trace(S_OK, true);

  if (KxState::pfnGetThreadState)
    thread_ = KxState::pfnGetThreadState();
  if (thread_)
    outerModule_ = KxState::pfnSetTarvelonModuleState(thread_, nullptr, true);

  // The model's code relies on this mode, so the thread keeps it after the call.
  unsigned control = 0;
  _controlfp_s(&control, kApiFloatingPointControl, kApiFloatingPointMask);

  outerInApiCall_ = KxState::SetInAPICall(true);
}

KxApiCall::~KxApiCall() {
  if (thread_)
    KxState::pfnSetTarvelonModuleState(thread_, outerModule_, false);
  KxState::SetInAPICall(outerInApiCall_);
  Trace(result_, false);
}

void KxApiCall::Trace(HRESULT result, bool before) const {
  if (KxInstrumentation::sInstrumentationEnabled)
    KxInstrumentation::MemberInvoke(&object_, member_, result, before);
}

HRESULT KxResultOfException(const char* member) {
  const std::exception_ptr exception = std::current_exception();
  // Memory that ran out is no fault of the model's, and is answered as such, as a slot answers it.
  try {
    std::rethrow_exception(exception);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    // The filters below judge every other exception.
  }
  if (RSe::HandleException(exception) == KxFilterVerdict::kHandle)
    return E_FAIL;
  if (KxUtil::UnhandledExceptionHandler(exception, member) == KxFilterVerdict::kHandle)
    return E_UNEXPECTED;
  throw;
}

#pragma once

// The boundary of every COM member: what the slots that the interface compiler writes call.

#include "platform/com.h"

// What a class that implements `Interface` derives from. The interface compiler specialises it for
// each interface it declares; any other is implemented as it stands.
template <class Interface>
class KxBoundary : public Interface {};

// Inside a catch block: the result for the exception that a member let out.
HRESULT KxEscapedResult() noexcept;

// Let go of what a member that failed put in one of its out arguments, and leave it empty.
void KxDropOut(IUnknown** out) noexcept;
void KxDropOut(BSTR* out) noexcept;
void KxDropOut(VARIANT* out) noexcept;
void KxDropOut(SAFEARRAY** out) noexcept;

// Any other interface. Its type may be incomplete here, and a COM interface pointer is always one
// to IUnknown too.
template <class Interface>
void KxDropOut(Interface** out) noexcept {
  KxDropOut(reinterpret_cast<IUnknown**>(out));
}

// Out arguments hold nothing when the member starts, whatever the caller left in them.
template <class... Outs>
void KxEnterOut(Outs*... outs) noexcept {
  ((outs ? void(*outs = {}) : void()), ...);
}

// A member that failed hands nothing out.
template <class... Outs>
HRESULT KxLeaveOut(HRESULT result, Outs*... outs) noexcept {
  if (FAILED(result)) {
    (KxDropOut(outs), ...);
  }
  return result;
}

// `KX_MEMBERS(Interface);` in the body of a class that implements the interface declares, once
// each, its members and those of the interfaces that it extends, as overrides of the boundary's.
// The interface compiler writes each interface's list as `KX_MEMBERS_Interface`, beside its
// boundary.
#define KX_MEMBERS(Interface) KX_MEMBERS_##Interface static_assert(true)

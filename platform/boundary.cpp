/*
 * Turns an escaped exception into an HRESULT, and frees out arguments by giving each to a
 * temporary owner that dies at once.
 */
#include "platform/boundary.h"

#include <new>

#include "platform/atl/com_bstr.h"
#include "platform/atl/com_ptr.h"
#include "platform/atl/com_safe_array.h"
#include "platform/atl/com_variant.h"

HRESULT KxEscapedResult() noexcept {
  try {
    // Rethrows the exception being handled; with none, the program terminates.
    throw;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

void KxDropOut(IUnknown** out) noexcept {
  if (out) {
    CComPtr<IUnknown>().Attach(*out);
    *out = nullptr;
  }
}

void KxDropOut(BSTR* out) noexcept {
  if (out) {
    CComBSTR().Attach(*out);
    *out = nullptr;
  }
}

void KxDropOut(VARIANT* out) noexcept {
  if (out) {
    CComVariant().Attach(out);
  }
}

void KxDropOut(SAFEARRAY** out) noexcept {
  if (out) {
    // The element type named here does not matter: SafeArrayDestroy goes by the array's own.
    CComSafeArray<VARIANT>().Attach(*out);
    *out = nullptr;
  }
}

#pragma once

#include <string>

#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"
#include "platform/com.h"
#include "platform/export.h"

// The VARIANT that nested references to VARIANTs lead to; null for a ring or a null reference.
KX_HOST_API const VARIANT* KxInnermostVariant(const VARIANT& value);

// Whether the client left an optional argument out: VT_EMPTY, VT_NULL or DISP_E_PARAMNOTFOUND.
KX_HOST_API bool KxIsMissing(const VARIANT& value);

// Readers of arguments that may come in more than one form. All of them look through references
// and clear their results first. A missing argument gives E_INVALIDARG, and one of a form that the
// reader does not take DISP_E_TYPEMISMATCH.
namespace KxUtil {

// Copies the value that stands behind any references and nested VARIANTs.
KX_HOST_API HRESULT DereferenceVariant(const VARIANT& value, CComVariant& plain);

// False when the value is no text. A text that cannot be copied for want of memory throws
// std::bad_alloc, which the slot answers as E_OUTOFMEMORY.
KX_HOST_API bool GetString(const VARIANT& value, std::wstring& text);

// The same for a reader that must tell a value that cannot be read, as when memory runs out, from
// one that is no text: a missing value is no text; what cannot be read is a failure.
KX_HOST_API HRESULT ReadString(const VARIANT& value, std::wstring& text, bool& isText);

KX_HOST_API HRESULT GetStringOrLong(const VARIANT& value, std::wstring& text, LONG& number,
                                    bool& isText);

// No measure is NaN or infinite, so those give E_INVALIDARG.
KX_HOST_API HRESULT GetStringOrDouble(const VARIANT& value, std::wstring& text, double& number,
                                      bool& isText);

// The object may be null although the value is no text.
KX_HOST_API HRESULT GetStringOrObject(const VARIANT& value, std::wstring& text,
                                      CComPtr<IUnknown>& object, bool& isText);

// The value is the number when it is no text and leaves no object; a null object is E_INVALIDARG.
KX_HOST_API HRESULT GetStringOrObjectOrLong(const VARIANT& value, std::wstring& text,
                                            CComPtr<IUnknown>& object, LONG& number, bool& isText);

}  // namespace KxUtil

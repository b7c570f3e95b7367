#pragma once

// Readers of arguments that may be a text.

#include <optional>
#include <string>

#include "platform/com.h"

// `text` is left empty for a number.
HRESULT KxGetStringOrLong(const VARIANT& value, LONG& number, std::wstring& text,
                          bool* isText = nullptr);
HRESULT KxGetStringOrDouble(const VARIANT& value, double& number, std::wstring& text);
// The same, with a text kept apart from a number: whatever text is given, an empty one too, and
// nothing for a number.
HRESULT KxGetStringOrLong(const VARIANT& value, LONG& number, std::optional<std::wstring>& text);
HRESULT KxGetStringOrDouble(const VARIANT& value, double& number,
                            std::optional<std::wstring>& text);

// Whether the value, behind any references, is a null text. Asked of the client's own VARIANT,
// since a copy holds an empty text in place of a null one.
bool KxIsNullText(const VARIANT& value);

// Converts what is no text. An argument that was left out gives E_FAIL, a null text E_INVALIDARG.
HRESULT KxVariantToString(const VARIANT& value, std::wstring& text);

// Writes one of the two results, or neither when the argument was left out.
HRESULT KxGetOptionalDoubleOrText(const VARIANT& value, double& number, std::wstring& text);

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/atl/com_bstr.h"
#include "platform/com.h"

// How the values of a thread pass between clients and its texts. Numbers are read and written in
// the C locale, whatever the process's locale is.

// Only a BSTR, plain or by reference, is a text; an array of them is not.
bool KxIsThreadText(const VARIANT& value);
// The BSTR of such a VARIANT; null for a null reference.
const BSTR* KxThreadTextOf(const VARIANT& value);

// A text that a client gives a thread, whole: E_INVALIDARG for a null one, and for one that holds
// a null character, which would cut it short wherever it is read as a C string. `argument` names it
// for the reason.
HRESULT KxReadThreadText(BSTR given, std::wstring_view argument, std::wstring& text);

// A text is a BSTR, plain or by reference; anything else is converted to a number and printed
// as "%g" prints it. A left-out argument leaves `text` as it is; a null BSTR gives E_INVALIDARG.
HRESULT KxVariantToThreadText(const VARIANT& value, std::wstring_view argument, std::wstring& text);

// A value of a thread table: as above, but a null BSTR stays empty, as a left-out value does.
HRESULT KxTableValueToThreadText(const VARIANT& value, std::wstring& text);

// An empty text gives VT_EMPTY; else, as VT_R8, the decimal number that starts the text once its
// first character that is no sign and no digit is made the point (trailing text is allowed), or 0
// where no number starts it. E_FAIL for a number beyond those that a double holds.
HRESULT KxThreadTextToVariant(const std::wstring& text, VARIANT* result);

// The number that starts the text, a comma standing for the point; 0 when there is none.
double KxParseLocaleNumber(const std::wstring& text);

// A text that is one plain number and nothing else; nothing otherwise.
std::optional<double> KxReadWholeThreadNumber(const std::wstring& text);

// "%g" in the C locale.
std::wstring KxPrintThreadNumber(double value);

// The thread type that a client gives to a maker of thread information: one that the thread
// database knows only for the other side is E_INVALIDARG; an empty one is the metric or the inch
// table.
HRESULT KxReadThreadType(BSTR given, VARIANT_BOOL metric, VARIANT_BOOL internal, CComBSTR& type);

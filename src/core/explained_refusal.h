#pragma once

#include <string_view>

#include "apikit/argument_refusal.h"
#include "platform/atl/com_variant.h"
#include "platform/com.h"

// Answers `code` in place of `failure`, with the reason given for `failure`; a success stands.
HRESULT KxRecode(HRESULT failure, HRESULT code);

// E_FAIL for a value that a made `kind` keeps as a parameter, which the client edits instead of
// writing `property`.
HRESULT KxRefuseParameterValue(std::wstring_view property, std::wstring_view kind);

// Answers `failure`. A reason that a reader gave of an unnamed argument names `argument` instead,
// for a member whose arguments the outermost call cannot tell apart.
HRESULT KxNameRefusal(HRESULT failure, std::wstring_view argument);

// Copies a VARIANT that a client passed, as it stands. One that cannot be copied, being of a type
// that no VARIANT has, keeps the copy's code, and the reason says so of `argument`.
HRESULT KxCopyArgument(const VARIANT& given, CComVariant& copy, std::wstring_view argument);

// Answers `failure`. When what failed said nothing of why, it says what `fault` says of
// `argument`; a reason that was given stands.
HRESULT KxExplainRefusal(HRESULT failure, std::wstring_view argument, KxArgumentFault fault,
                         std::wstring_view detail = {});

// Answers `failure`. When it failed without saying why, `reason` says it; a reason that was
// given, exhausted memory and success stand.
HRESULT KxExplainFailure(HRESULT failure, std::wstring_view reason);

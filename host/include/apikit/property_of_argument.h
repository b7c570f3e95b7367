#pragma once

// Refusals of a record that the one-call members and the Add of a definition in memory share: the
// record's readers name its arguments, and Add names the definition's properties that held them.

#include <span>
#include <string_view>

#include "platform/com.h"
#include "platform/export.h"

// An argument of such a record, by the name that a refusal of it begins with ("its count"), and
// the definition's property that held its value ("OccurrenceCount").
struct KxPropertyOfArgument {
  std::wstring_view argument;
  std::wstring_view property;
};

// Add of a definition in memory that passed its properties on as the record's arguments: a
// refusal whose reason begins with one of the arguments names its property instead, as
// KxNameTheProperty does. Answers `result`.
KX_HOST_API HRESULT KxNameThePropertyOfArgument(HRESULT result,
                                                std::span<const KxPropertyOfArgument> properties);

// Says why the running member fails, of a subject that begins the reason ("its count") and that a
// caller may name again: `predicate` follows it. Answers `failure`.
KX_HOST_API HRESULT KxFailBecauseOf(HRESULT failure, std::wstring_view subject,
                                    std::wstring_view predicate);

#pragma once

// What the makers of features refuse before they read their inputs, each refusal naming the
// argument by its name in the interface.

#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/com.h"

// E_INVALIDARG, naming the first, when one of the inputs is not given.
HRESULT KxRequireGivenInputs(
    std::initializer_list<std::pair<const void*, std::wstring_view>> inputs);

// E_INVALIDARG, naming the operation, for an operation of an assembly's feature that is no cut:
// the one operation that an assembly's features take.
HRESULT KxRequireCutOfAssembly(bool part, LONG operation);

#pragma once

#include <string_view>

#include "sweep/trial.h"

// Every refusal says what was wrong: a member that answers E_INVALIDARG or E_POINTER leaves an
// error object whose description gives a reason, not the bare "an argument is not valid".

// Whether the description of a refusal gives no reason of its own.
bool IsBareRefusal(std::wstring_view description);

// Judges the refusal of a trial by the description of the error object that it left.
void CheckRefusalReason(const Trial& trial, HRESULT result, std::wstring_view description);

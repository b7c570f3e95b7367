#pragma once

#include <string_view>

#include "sweep/trial.h"

// Every refusal says what was wrong: a member that answers E_INVALIDARG or E_POINTER leaves an
// error object whose description gives a reason, not the bare "an argument is not valid".

// Whether the description of a refusal gives no reason of its own.
bool IsBareRefusal(std::wstring_view description);

// Judges the refusal of a trial by the description of the error object that it left.
void CheckRefusalReason(const Trial& trial, HRESULT result, std::wstring_view description);

// The same for a failure that an argument brought, whatever its code: a call that the usual
// arguments make succeed fails once one of them is changed or deleted, and must say why. A member
// that is not implemented, or memory that ran out, refuses no input.
void CheckProvokedFailureReason(const Trial& trial, HRESULT result, std::wstring_view description);

// The mass is computed or fails saying why: a member of mass properties that fails gives a reason,
// whatever brought it.
void CheckMassFailureReason(const Trial& trial, HRESULT result, std::wstring_view description);

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sweep/trial.h"

// Whether the reason begins with the name of one of the member's arguments, or of the property
// that it writes, as the refusal of an argument does.
bool NamesAnArgument(const Trial& trial, std::wstring_view reason);

// A result as the sweep reports it: its code in hexadecimal, and a reason in quotes.
std::string Code(HRESULT result);
std::string Quoted(const std::wstring& reason);

// While the model object that an object stands for is deleted, a member of it that answered before
// and fails now says so: "it is deleted", or another reason that ends in "is deleted", with
// E_FAIL or the code that the member's own rule gives for it. A member that refused one of its
// arguments first may say that instead.
void CheckAnswerWhileDeleted(const Trial& trial, HRESULT result);

// What stands lists what it still reaches: an object whose model object stands hands out none
// whose model object is deleted, as a feature lists no participant whose occurrence is gone.
void CheckHandsOutNothingDeleted(const Trial& trial, const std::vector<CComPtr<IUnknown>>& given);

// An indexed read that fails at `index`, the first past those from 1 that answered, says the range
// of the index: from 1 to the one before. A bare E_FAIL is left alone, since without asking the
// count the sweep cannot tell an index past the end from an item that could not be handed out.
void CheckAnswerPastTheEnd(const Trial& trial, HRESULT result, LONG index);

#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sweep/trial.h"

// Every refusal says what was wrong: a member that answers E_INVALIDARG or E_POINTER leaves an
// error object whose description gives a reason, not the bare "an argument is not valid". The
// members of unexplained_refusals.inc still refuse so, and only they may; the list only shrinks,
// since a listed member that no longer refuses bare fails the rule too.

// Whether the description of a refusal gives no reason of its own.
bool IsBareRefusal(std::wstring_view description);

// Judges the refusal of a trial by the description of the error object that it left.
void CheckRefusalReason(const Trial& trial, HRESULT result, std::wstring_view description);

// "Interface.Member" of each member that this run saw refuse bare.
const std::set<std::string>& MembersRefusingBare();

// What is wrong with the list, for a whole sweep that saw these members refuse bare. With
// SWEEP_UNEXPLAINED_LIST naming a file, the list is written there instead, to be put in the tree.
std::vector<std::string> JudgeUnexplainedList(const std::set<std::string>& refusingBare);

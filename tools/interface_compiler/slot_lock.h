#pragma once

// The slots of the interfaces as published. A client that binds early calls by slot and one that
// binds late by DISPID, and both follow from a member's place, so a member moved, taken away or
// put in ahead of others breaks every client built against the interface and those that extend
// it. The lock holds a line for each interface; members appended after the locked ones are free.

#include <string>
#include <vector>

#include "model.h"

// The lock's text for these interfaces, one line each, sorted by name.
std::string WriteSlotLock(const std::vector<IdlFile>& files);

// Each locked member that is no longer where the lock has it, one sentence each naming the
// interface and the member; empty if every published slot holds.
std::vector<std::string> CheckSlotLock(const std::string& lock, const std::vector<IdlFile>& files);

#pragma once

#include <cstdint>
#include <vector>

#include "objstore/database.h"

// What a document's store holds, as one number: each live object with its class, and for the
// objects of the model their names, states, health, dependencies and parameter values; and the
// history of undo and redo. Equal digests mean that nothing a client could see has changed.
std::uint64_t DigestOf(const std::vector<RSeDatabase*>& databases);

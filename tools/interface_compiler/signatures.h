#pragma once

#include "model.h"
#include "symbols.h"

// Resolves the types and default values of a member and checks that its parameters suit its kind.
void ResolveSignature(Member& member, const Symbols& symbols);

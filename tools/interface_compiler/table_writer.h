#pragma once

#include <string>
#include <vector>

#include "model.h"

// The source of `const KxLibraryDescription& <function>()`, whose constant tables describe all
// that the resolved files define (see apikit/description.h).
std::string WriteTables(const std::vector<IdlFile>& files, const std::string& function);

#pragma once

#include <vector>

#include "model.h"

// Ties the names of all files to their declarations and checks them. Throws IdlError.
void Resolve(std::vector<IdlFile>& files);

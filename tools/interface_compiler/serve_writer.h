#pragma once

#include <string>

#include "model.h"

// The path under which the serving templates of an IDL file are included.
std::string ServeHeaderPath(const std::string& idl_path);

// For each interface of a resolved file, the template that serves its members from a class that
// has members of the same names and signatures (src/core/serve.h tells how it is used).
std::string WriteServeHeader(const IdlFile& file);

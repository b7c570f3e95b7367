#pragma once

#include <string>

#include "model.h"

// The path under which the header of an IDL file is included.
std::string HeaderPath(const std::string& idl_path);

// The C++ type of a parameter, and the C++ name of a member.
std::string CppType(const Type& type);
std::string CppName(const Member& member);

// The C++ declarations of a resolved file.
std::string WriteHeader(const IdlFile& file);

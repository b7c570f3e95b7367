#pragma once

#include <string>
#include <vector>

#include "model.h"

// The path under which the header of an IDL file is included.
std::string HeaderPath(const std::string& idl_path);

// The C++ type of a parameter, and the C++ name of a member.
std::string CppType(const Type& type);
std::string CppName(const Member& member);

// The C++ declarations of a resolved file.
std::string WriteHeader(const IdlFile& file);

// The source that defines the boundary's slots of every interface of the files of one folder, and
// its path, the same for every file of that folder.
std::string BoundarySourcePath(const std::string& idl_path);
std::string WriteBoundarySource(const std::vector<const IdlFile*>& files);

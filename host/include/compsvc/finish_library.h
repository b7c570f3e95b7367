#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/export.h"

// The host's library of finish processes: for each type of finish that has processes, their names,
// and for each process the values of its properties by name ("Appearance", "Description",
// "ShortDescription", "Comment", "Thickness", "Depth", "Hardness"). It is made for each use.
class KX_HOST_API FBxFinishData {
 public:
  FBxFinishData();

  // Whether the library could be read.
  bool IsValid() const { return valid_; }
  // By a type's text, such as "MaterialCoating"; none for an unknown type.
  std::vector<std::wstring> GetProcessesByType(const std::wstring& type) const;
  // Empty for a process that the type does not list.
  std::map<std::wstring, std::wstring> GetPropertiesByProcess(const std::wstring& type,
                                                              const std::wstring& process) const;

 private:
  bool valid_;
};

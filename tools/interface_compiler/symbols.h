#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "model.h"

// Every name that the files declare. They share one scope, as they do in the type library.
class Symbols {
 public:
  // Throws IdlError for a repeated name or id.
  explicit Symbols(std::vector<IdlFile>& files);

  const Interface* FindInterface(const std::string& name) const;
  const Enumeration* FindEnumeration(const std::string& name) const;
  const Enumerator* FindEnumerator(const std::string& name) const;

 private:
  void Declare(Interface& interface);
  void Declare(const Enumeration& enumeration);
  void ClaimName(const std::string& name, const Location& location);
  void ClaimId(const Interface& interface);

  std::unordered_map<std::string, Interface*> interfaces_;
  std::unordered_map<std::string, const Enumeration*> enumerations_;
  std::unordered_map<std::string, const Enumerator*> enumerators_;
  std::unordered_map<std::string, Location> claimed_names_;
  std::unordered_map<std::string, const Interface*> claimed_ids_;
};

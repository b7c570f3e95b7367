#pragma once

#include <map>
#include <set>

#include "idl/components.h"
#include "sweep/specimen.h"

// Finds the objects to which chains of properties and items lead. It edits nothing.
class Explorer {
 public:
  void Explore(IUnknown* root, size_t home);

  // Explores all that was found so far again, as seen through the occurrence.
  void ExploreThrough(ComponentOccurrence& occurrence, size_t home);

  // In the order in which they were found.
  const Specimens& Found() const { return found_; }

 private:
  void Add(IUnknown* object, const Specimen& parent);
  void Expand(const Specimen& specimen);
  void Read(const Specimen& specimen, const Target& target);

  Specimens found_;
  size_t expanded_ = 0;
  std::set<IUnknown*> identities_;
  std::map<const Kind*, size_t> counts_;
};

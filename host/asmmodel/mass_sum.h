#pragma once

#include <map>

#include "dsgmodel/component.h"
#include "dsgmodel/component_instance.h"
#include "modelquery/mass_properties.h"

class DerivedShares;

// Adds up the bodies and occurrences of a component, measuring each component once however often
// it is placed.
class MassSum {
 public:
  MassSum() = default;
  // Takes up in `shares` what the derived parts of `keptFor` added to its last sum, and keeps
  // this one there.
  MassSum(const RDxComponent& keptFor, DerivedShares& shares)
      : keptFor_(&keptFor), shares_(&shares) {}

  // Adds what a term measures to a sum, as a component's bodies are added.
  static void AddTo(MIxMassPropState& sum, const MIxMassPropState& term);

  const MIxMassPropState& Of(const RDxComponent& component);
  // The part that the instance places, less the cuts that the assembly's features make in it
  // there, in the part's space; invalid for an instance of no part.
  static MIxMassPropState InOccurrence(const RDxComponentInstance& instance);

 private:
  MIxMassPropState Measure(const RDxComponent& component);

  std::map<const RDxComponent*, MIxMassPropState> measured_;
  const RDxComponent* keptFor_ = nullptr;
  DerivedShares* shares_ = nullptr;
};

#pragma once

#include <map>

#include "dsgmodel/component.h"
#include "dsgmodel/component_instance.h"
#include "modelquery/mass_properties.h"

// Adds up the bodies and occurrences of a component, measuring each component once however often
// it is placed.
class MassSum {
 public:
  const MIxMassPropState& Of(const RDxComponent& component);
  // The part that the instance places, less the cuts that the assembly's features make in it
  // there, in the part's space; invalid for an instance of no part.
  static MIxMassPropState InOccurrence(const RDxComponentInstance& instance);

 private:
  MIxMassPropState Measure(const RDxComponent& component);

  std::map<const RDxComponent*, MIxMassPropState> measured_;
};

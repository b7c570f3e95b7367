#pragma once

#include <map>

#include "dsgmodel/component.h"
#include "modelquery/mass_properties.h"

// Adds up the bodies and occurrences of a component, measuring each component once however often
// it is placed.
class MassSum {
 public:
  const MIxMassPropState& Of(const RDxComponent& component);

 private:
  MIxMassPropState Measure(const RDxComponent& component);

  std::map<const RDxComponent*, MIxMassPropState> measured_;
};

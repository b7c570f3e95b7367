#pragma once

#include "dsgmodel/feature.h"

// What holds the suppression of an assembly's face offset or mid-surface: the feature depends on
// it, so suppressing it suppresses the feature, and undo takes both back together.
class KX_HOST_API RDxSimulationDef : public RDxNode {
  RSE_OBJECT(RDxSimulationDef, RDxNode);

  RDxSimulationDef() = default;

  // The definition that the feature depends on; null for a feature without one.
  static RDxSimulationDef* Of(const RDxFeature& feature);
  // Within a transaction: a new definition in the feature's fragment, which the feature depends on.
  static RDxSimulationDef* Attach(RDxFeature& feature);
};

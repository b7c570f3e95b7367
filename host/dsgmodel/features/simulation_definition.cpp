/*
 * Attach creates a definition in the feature's own fragment and makes the feature depend on it; Of
 * looks for one through the feature's immediate predecessors.
 */
#include "dsgmodel/features/simulation_definition.h"

#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxSimulationDef);

RDxSimulationDef* RDxSimulationDef::Of(const RDxFeature& feature) {
  return RDxFragment::GetImmediateKindOfPredecessor<RDxSimulationDef>(feature);
}

RDxSimulationDef* RDxSimulationDef::Attach(RDxFeature& feature) {
  auto* definition = feature.GetFragment()->CreateHelper<RDxSimulationDef>();
  feature.AddDependency(definition);
  return definition;
}

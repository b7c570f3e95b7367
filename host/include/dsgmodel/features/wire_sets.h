#pragma once

#include <span>

#include "dsgmodel/feature.h"
#include "dsgmodel/profile/profile.h"

// The boundary of a patch that one profile gives: the profile is its one dependency.
class KX_HOST_API RDxWireSet : public RDxNode {
  RSE_OBJECT(RDxWireSet, RDxNode);

  explicit RDxWireSet(RDxProfile* profile) { AddDependency(profile); }
  // Or the wires that it gathers, each a dependency, in order.
  explicit RDxWireSet(std::span<RDxNode* const> wires) {
    for (RDxNode* wire : wires) {
      AddDependency(wire);
    }
  }
  RDxProfile* GetProfile() const {
    return RDxFragment::GetImmediateKindOfPredecessor<RDxProfile>(*this);
  }
  RDxNodes GetWires() const { return RDxFragment::GetImmediateDependencies(*this); }
};

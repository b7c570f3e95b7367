#pragma once

#include <span>

#include "asmmodel/relations/standing.h"
#include "idl/common.h"

class RDxNode;

// A state that the host gives a relation, and the health that it means.
struct KxStateHealth {
  int state;
  HealthStatusEnum health;
};

// The health of a relation: its node's own, then what its state means where the table names the
// state, then what it stands on in other documents, then suppression over all.
HealthStatusEnum KxRelationHealth(const RDxNode& relation, int state, bool suppressed,
                                  std::span<const KxStateHealth> states,
                                  KxStanding standing = KxStanding::kWell);
// A health as what the node stands on in other documents leaves it: a node that stands on what is
// gone is sick, and one that stands on what is not computed is comatose, unless it is sick.
HealthStatusEnum KxHealthStandingOn(HealthStatusEnum own, KxStanding standing);

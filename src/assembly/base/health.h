#pragma once

#include <span>

#include "idl/common.h"

class RDxNode;

// A state that the host gives a relation, and the health that it means.
struct KxStateHealth {
  int state;
  HealthStatusEnum health;
};

// The health of a relation: its node's own, then what its state means where the table names the
// state, then suppression over both.
HealthStatusEnum KxRelationHealth(const RDxNode& relation, int state, bool suppressed,
                                  std::span<const KxStateHealth> states);

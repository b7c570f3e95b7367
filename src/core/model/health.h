#pragma once

#include "idl/common.h"
#include "paramcore/node.h"

// What clients are told of a node that the end-of-features marker has not rolled back.
inline HealthStatusEnum KxHealthStatusOf(const RDxNode& node) {
  if (!node.IsUnsuppressed()) {
    return kSuppressedHealth;
  }
  if (!node.IsHealthy()) {
    return node.IsSick() ? kSickHealth : kComatoseHealth;
  }
  return node.IsEdited() || node.IsBehind() ? kOutOfDateHealth : kUpToDateHealth;
}

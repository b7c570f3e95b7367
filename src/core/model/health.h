#pragma once

#include "idl/common.h"
#include "paramcore/browser_util.h"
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

// The same for any node: one that the marker has rolled back says so over all else.
inline HealthStatusEnum KxNodeHealthStatus(const RDxNode& node) {
  return RDxBrowserUtil::IsAnyNodeAboveStopNode(node) ? KxHealthStatusOf(node)
                                                      : kBeyondStopNodeHealth;
}

/*
 * Reduces the link state of a derived collector and the state of its node to one health value.
 */
#include "components/base/collector_link.h"

#include "compmodel/derived_components.h"
#include "paramcore/browser_util.h"

bool KxIsLinkedToFile(const RDxDerivedCollector& link) {
  return !link.IsLinkBroken() && !link.IsLinkDisabled();
}

HealthStatusEnum KxLinkHealthOf(const RDxNode& node, const RDxDerivedCollector& link) {
  const bool linked = KxIsLinkedToFile(link);
  const bool unwell = linked && link.TakesUnwell();
  HealthStatusEnum health = kOutOfDateHealth;
  if (linked && !link.IsOutOfDate() && !unwell) {
    health = kUpToDateHealth;
  } else if (link.GetDerivedFlag() == 1) {
    // The flag is asked before the link: flag 1 with a broken link gives kComatoseHealth, not
    // kSickHealth. Linked, well and out of date with another flag stays kOutOfDateHealth.
    health = kComatoseHealth;
  } else if (!linked || unwell) {
    health = kSickHealth;
  }
  if (!node.IsUnsuppressed()) {
    health = kSuppressedHealth;
  }
  if (!RDxBrowserUtil::IsAnyNodeAboveStopNode(node)) {
    health = kBeyondStopNodeHealth;
  }
  return health;
}

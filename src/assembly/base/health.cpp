/*
 * Works out the one health that a relation shows, each later source overriding the earlier: node,
 * state table, other documents, suppression.
 */
#include "assembly/base/health.h"

#include "paramcore/node.h"

HealthStatusEnum KxHealthStandingOn(HealthStatusEnum own, KxStanding standing) {
  if (standing == KxStanding::kGone)
    return kSickHealth;
  // A redundant relation on an uncomputed entity becomes comatose, but a sick one stays sick.
  if (standing == KxStanding::kUnwell && own != kSickHealth)
    return kComatoseHealth;
  return own;
}

HealthStatusEnum KxRelationHealth(const RDxNode& relation, int state, bool suppressed,
                                  std::span<const KxStateHealth> states, KxStanding standing) {
  HealthStatusEnum health = kUpToDateHealth;
  if (relation.IsHealthy()) {
    if (relation.IsEdited() || relation.IsBehind())
      health = kOutOfDateHealth;
  } else if (relation.IsSick()) {
    health = kSickHealth;
  } else if (relation.IsComatose()) {
    health = kComatoseHealth;
  }
  // A state that no row names keeps the node's own health.
  for (const KxStateHealth& row : states) {
    if (row.state == state)
      health = row.health;
  }
  return suppressed ? kSuppressedHealth : KxHealthStandingOn(health, standing);
}
